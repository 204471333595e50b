#pragma once
// The match-list item of a full-text hit: where the passage is, two blanks,
// and the passage around the hit, e.g. "乾为天 · 初九  潜龙勿用。",
// "乾为天 · 文言  …潜龙也。", "系辞上 · 第五章  一阴一阳之谓道…",
// "序卦 · 上篇  有天地…", "杂卦  《乾》刚…".

#include <string>
#include <string_view>

#include "store/search/passage_index.h"

namespace orlenta {

// At most this many characters of the passage are shown, besides "…".
inline constexpr std::size_t kExcerptCharacters = 12;

// name and code: the hexagram's 名称 and 编码 (unused for a book's paragraph).
std::string textHitItem(const Passage& passage, const PassageFind& find, std::string_view name, std::string_view code);

// The whole text the hit was found in (the passage's or the note's, in the
// script of the find) when its item shows only part of it; empty else.
std::string wholeTextCutOff(const Passage& found, const PassageFind& find);

// The item of a hit in a note on the passage: "乾为天 · 初九 · 本义  …潜藏也龙阳物也…".
// source: "benyi" or "chengzhuan".
std::string noteHitItem(const Passage& passage, std::string_view source, const Passage& note, const PassageFind& find,
                        std::string_view name, std::string_view code);

}  // namespace orlenta
