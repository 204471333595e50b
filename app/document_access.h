#pragma once
// Access to the HTML document shown by an embedded web view, by property name.
// The object refers to one document (the page of an embedded browser's view,
// modules/embedded_browser.h) or to none; reads from none give the empty text. The
// page belongs to its view: the reference is a guarded pointer to the view
// that turns empty when the view goes away.

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace orlenta {

class EmbeddedBrowser;

class DocumentAccess {
 public:
  DocumentAccess() = default;
  // Releases the document reference.
  virtual ~DocumentAccess();

  // A second object referring to the same document.
  virtual std::unique_ptr<DocumentAccess> clone() const;

  // loadFromWindow(window); false when no window is given.
  virtual bool attach(QWidget* window);

  // Takes the document of the web view that is `window` itself or the first
  // one below it (findDocumentWindow). True when a document was obtained;
  // when no view is found, the reference is left as it was.
  virtual bool loadFromWindow(QWidget* window);

  // The first web view below `parent`, depth-first (each child before its
  // descendants, those before the child's next sibling; separate windows are
  // not searched); nullptr for none.
  virtual QWidget* findDocumentWindow(QWidget* parent) const;

  // "title": the page's title as the browser reports it (Chromium trims
  // blanks, U+00A0 included, at both ends). "outerHTML" / "innerText": that
  // property of the document element; any other name: that property of the
  // document; these are read by script in a local event loop, waiting at most
  // 1000 ms (inside a browser notification the answer cannot arrive, so they
  // read empty there). A property that is not a text, an empty reference or a
  // failed read: the empty text.
  virtual QString readProperty(const QString& name) const;

  // The same property read by script without waiting here ("title" too, so
  // the document's own title, untrimmed): `done` gets the text when the page
  // answers, or the empty text after 1000 ms, always exactly once and on this
  // thread, unless `context` is gone by then. Works inside a notification of
  // the browser, where readProperty cannot wait for a script.
  void readPropertyLater(const QString& name, QObject* context, std::function<void(const QString&)> done) const;

 protected:
  DocumentAccess(const DocumentAccess&) = default;
  DocumentAccess& operator=(const DocumentAccess&) = default;

 private:
  EmbeddedBrowser* browser() const;

  QPointer<QWidget> document_;
};

}  // namespace orlenta
