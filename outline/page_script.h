#pragma once
// The script a page is read in: the texts, headings and notes all come in
// both, and a page shows one.

namespace orlenta {

enum class PageScript { Simplified, Traditional };

}  // namespace orlenta
