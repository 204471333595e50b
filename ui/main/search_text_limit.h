#pragma once
// Keeps the search box's text to kLongestText characters: a paste or an
// input-method commit that would pass it is cut there, and `cut` is emitted
// so that the window can say so. The longest cast with its question fits;
// a search has no use for more, and a box holding a megabyte shapes all of it
// again at every repaint, which keeps the window busy for minutes.

#include <QValidator>

namespace orlenta {

class SearchTextLimit final : public QValidator {
  Q_OBJECT

 public:
  static constexpr int kLongestText = 600;

  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;

 signals:
  void cut() const;
};

}  // namespace orlenta
