#pragma once
// Rewriting a file where it is, for when its directory takes no new file.

#include <functional>
#include <string>

namespace orlenta {

// The steps of an in-place rewrite, in order.
enum class InPlaceStep { newBytesWritten, lengthCut, synced };

// Makes the file at `path` hold `content` without replacing it and without
// ever truncating it first: the new bytes are written over the old ones from
// the start, then the length is cut to theirs, then the file is synced. A
// crash between the steps leaves every new byte in place (followed, before
// the cut, by the old file's tail), never an empty or shortened file.
// `afterStep` (for tests) is called after each step. False when the file
// cannot be opened or a step fails.
bool rewriteInPlace(const std::string& path, const std::string& content,
                    const std::function<void(InPlaceStep)>& afterStep = nullptr);

}  // namespace orlenta
