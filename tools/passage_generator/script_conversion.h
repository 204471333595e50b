#pragma once
// Traditional -> simplified characters with OpenCC's t2s, keeping 乾 (which
// t2s would turn into 干) and the rare characters whose simplified forms lie
// outside the common CJK block (撝 纆 餗 繻 絪 隤 輮), as the hexagram texts do.
#include <string>
#include <string_view>

namespace orlenta::texts {

class SimplifiedConverter {
 public:
  SimplifiedConverter();  // throws std::runtime_error when OpenCC's t2s cannot be loaded
  ~SimplifiedConverter();
  SimplifiedConverter(const SimplifiedConverter&) = delete;
  SimplifiedConverter& operator=(const SimplifiedConverter&) = delete;

  std::string toSimplified(std::string_view traditional) const;

 private:
  void* converter_;
};

// The quotation marks of the simplified texts: 「」 become “” and 『』 become ‘’.
std::string withSimplifiedQuotes(std::string_view text);

}  // namespace orlenta::texts
