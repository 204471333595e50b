#pragma once
// The name of a book's passage as readers cite it: 系辞上, 系辞下 and 说卦 by
// chapter (第五章), 序卦 by its halves (上篇, 下篇); 杂卦, one passage, has none.

#include <string>

namespace orlenta {

// position: the passage's number in its book, from 1. Empty for 杂卦.
std::string bookChapterName(const std::string& book, int position);

}  // namespace orlenta
