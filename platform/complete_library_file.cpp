/*
 * Checks that a shared-library file can be mapped without running past its end.
 * incompleteLibraryReason sorts the path by kind, opens only a regular file, and passes the
 * descriptor and its size to reasonIn, which reads the ELF header and program headers through
 * readAt. An empty reason means whole; libraryFileIsWhole turns any other reason into one line on
 * standard error and false.
 */
#include "platform/complete_library_file.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "files/regular_file.h"

namespace orlenta {

namespace {

// Reads exactly `size` bytes at `offset`.
bool readAt(int file, void* into, std::size_t size, off_t offset) {
  // pread may return fewer bytes than asked, so the loop moves buffer, count and offset forward
  // until all have arrived; a return of zero (end of file) or an error fails the whole read.
  auto* bytes = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t got = ::pread(file, bytes, size, offset);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

// The ELF class and byte order this program is built for.
constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kOwnByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

std::string reasonIn(int file, std::uint64_t size) {
  ElfW(Ehdr) header{};
  if (size < sizeof header || !readAt(file, &header, sizeof header, 0)) return "shorter than an ELF header";
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnByteOrder)
    return "built for another machine";
  if (header.e_type != ET_DYN) return "not a shared library";
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0) return "no program headers";
  // Summed in 64 bits so the sum cannot wrap: with e_phoff 64 and nine 56-byte entries the headers
  // end at 568, so a 500-byte file is cut short.
  const std::uint64_t headersEnd =
      static_cast<std::uint64_t>(header.e_phoff) + std::uint64_t{header.e_phnum} * header.e_phentsize;
  if (headersEnd > size) return "cut short in its program headers";

  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!readAt(file, segments.data(), segments.size() * sizeof(ElfW(Phdr)), static_cast<off_t>(header.e_phoff)))
    return "unreadable program headers";
  for (const ElfW(Phdr) & segment : segments) {
    if (segment.p_type != PT_LOAD) continue;
    const std::uint64_t end = static_cast<std::uint64_t>(segment.p_offset) + segment.p_filesz;
    // end < p_offset catches a sum that wrapped; otherwise, for example, offset 0x1000 plus filesz
    // 0x2000 ends at 0x3000, past a 0x2800-byte file.
    if (end < segment.p_offset || end > size) return "cut short: a loadable segment reaches past its end";
  }
  return {};
}

}  // namespace

std::string incompleteLibraryReason(const std::string& path) {
  // Checked before any open: opening a FIFO would wait for a writer.
  switch (fileKindOf(path)) {
    case FileKind::Absent: return "missing";
    case FileKind::Other: return "no regular file";
    case FileKind::Regular: break;
  }
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file < 0) return "cannot be read";
  struct stat status {};
  std::string reason;
  // Checked again on the opened descriptor, since the path may name something else by the time it
  // is opened.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) reason = "no regular file";
  else reason = reasonIn(file, static_cast<std::uint64_t>(status.st_size));
  ::close(file);
  return reason;
}

bool libraryFileIsWhole(const std::string& path) {
  const std::string reason = incompleteLibraryReason(path);
  if (reason.empty()) return true;
  std::fprintf(stderr, "orlenta: %s not loaded: %s\n", path.c_str(), reason.c_str());
  return false;
}

}  // namespace orlenta
