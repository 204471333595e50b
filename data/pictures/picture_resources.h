#pragma once
// Where the program's pictures live among the Qt resources (the two 60 x 10
// line pictures and the 360 x 360 Taiji picture), and loaders that pick the
// variant for a device pixel ratio.
//
// Every picture has a variant of twice its pixel size beside it, named with
// "@2x" before the extension (":/pictures/yin@2x.jpg"). Qt reads the ratio
// 2 from that name, so a pixmap loaded from it keeps the picture's size in
// device-independent pixels and is drawn without scaling on a screen of
// ratio 2, and downscaled (sharper than upscaled) on one of 1.25 to 1.75.

#include <QPixmap>
#include <QString>

#include "model/hexagram_code.h"

namespace orlenta {

// ":/pictures/yang.jpg" or ":/pictures/yin.jpg".
QString linePictureResource(LinePicture picture);

// ":/pictures/taiji.jpg".
QString taijiPictureResource();

// The resource to load on a device of the given pixel ratio: the picture
// itself up to ratio 1, its "@2x" variant above.
QString pictureResourceFor(const QString& resource, qreal devicePixelRatio);

// The decoded pictures for a device pixel ratio; need a QGuiApplication.
QPixmap linePixmap(LinePicture picture, qreal devicePixelRatio = 1);
// The Taiji picture decoded straight at the size of the box that shows it
// (device-independent pixels) on a device of the given pixel ratio: the JPEG
// decoder scales while it decodes, which costs a fraction of decoding every
// pixel and scaling them afterwards (the main window's 90 x 90 box shows a
// quarter of the picture's width).
QPixmap taijiPixmapFor(QSize box, qreal devicePixelRatio = 1);

}  // namespace orlenta
