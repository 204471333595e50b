/*
 * Gives the chapter name readers cite for a book's passage: none for 杂卦, 上篇 or 下篇 for 序卦, else
 * 第N章.
 */
#include "store/texts/book_chapter.h"

#include "model/chinese_number.h"
#include "store/search/text_hit_item.h"

namespace orlenta {

std::string bookChapterName(const std::string& book, int position) {
  if (book == "杂卦") return {};
  if (book == "序卦") return position == 1 ? "上篇" : "下篇";
  return "第" + chineseNumber(position) + "章";
}

}  // namespace orlenta
