// The commentary generator on small commentary folders beside the committed
// passages.sql: a note placed from a sound folder, and every fault it must
// not pass over stopping it with a message that names where the fault is.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "tests/support/temporary_directory.h"

namespace orlenta::test {
namespace {

// The result of one generator run. status stays -1 when the command could not be started.
struct GeneratorRun {
  int status = -1;
  std::string output;  // standard output and standard error
};

// Wraps a path in single quotes so the shell that popen runs takes it as one word, spaces and CJK
// characters included.
std::string quotedPath(const std::string& path) { return "'" + path + "'"; }

// A commentary folder: the tables of EDITORIAL.md with the given rows, the
// given 卷 files and every other 卷 empty.
void writeCommentary(const TemporaryDirectory& directory, const std::string& repairs, const std::string& placement,
                     const std::map<std::string, std::string>& files) {
  // Both source folders are created even when a case writes files into only one of them.
  std::filesystem::create_directories(directory.path() / "benyi");
  std::filesystem::create_directories(directory.path() / "chengzhuan");
  const auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(directory.file(name), std::ios::binary) << text;
  };
  write("EDITORIAL.md",
        "<!-- characters begin -->\n| form | standard | reason |\n|---|---|---|\n| 隂 | 陰 | variant |\n"
        "<!-- characters end -->\n"
        "<!-- repairs begin -->\n| 卷 | as digitised | repaired | reason |\n|---|---|---|---|\n" +
            repairs +
            "<!-- repairs end -->\n"
            "<!-- placement begin -->\n| quoted | read as | reason |\n|---|---|---|\n" +
            placement + "<!-- placement end -->\n");
  // Twelve 本義 volumes (_001 to _012) and four 程傳 volumes each get a file with only the header
  // line. A case's own files are written last and overwrite the placeholder of the same name.
  for (int volume = 1; volume <= 12; ++volume) {
    char name[32];
    std::snprintf(name, sizeof name, "benyi/KR1a0031_%03d.txt", volume);
    write(name, "#+PROPERTY: JUAN 卷\n");
  }
  for (int volume = 1; volume <= 4; ++volume) {
    char name[32];
    std::snprintf(name, sizeof name, "chengzhuan/KR1a0016_%03d.txt", volume);
    write(name, "#+PROPERTY: JUAN 卷\n");
  }
  for (const auto& [name, text] : files) write(name, text);
}

// The arguments are the commentary folder, the committed passages.sql and the notes.sql to write.
// 2>&1 merges standard error into the pipe, so the messages the failure cases look for are in
// output.
GeneratorRun runGenerator(const TemporaryDirectory& directory) {
  const std::string command = quotedPath(ORLENTA_COMMENTARY_GENERATOR) + " " + quotedPath(directory.path().string()) +
                              " " + quotedPath(ORLENTA_PASSAGES_SQL) + " " + quotedPath(directory.file("notes.sql")) +
                              " 2>&1";
  GeneratorRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, read);
  // pclose returns the wait status, not the exit code. It is 0 only when the generator exited with
  // 0, which is all the checks below need.
  run.status = pclose(pipe);
  return run;
}

// A page-break line. The generator's messages name the page that holds the fault, as in "page
// KR1a0031_WYG_001-1a".
const std::string kFirstPage = "<pb:KR1a0031_WYG_001-1a>\n";

// One 本義 note after the first line's text in 卷 001, and no 程傳 notes, must give the summary line
// with counts 1 and 0.
TEST(NotesGenerator, PlacesTheNoteOfASoundFolder) {
  TemporaryDirectory directory;
  writeCommentary(directory, "", "", {{"benyi/KR1a0031_001.txt", kFirstPage + "初九潛龍勿用(初九者卦下陽爻之名)¶\n"}});
  const GeneratorRun run = runGenerator(directory);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("本義: 1 notes placed; 程傳: 0 notes placed"), std::string::npos) << run.output;
}

struct Failure {
  const char* name;
  std::map<std::string, std::string> files;
  std::string repairs, placement;
  std::string where;  // the place the message names
  std::string what;   // and what it says of it
};

TEST(NotesGenerator, StopsAtEachFaultNamingItsPlace) {
  // The two spaces in the middle stand for a column gap. The repair rows below quote the same text
  // between backquotes.
  const std::string gap = "(此第一章言天地  之位)¶\n";
  const Failure failures[] = {
      {"本義's text before a note matches no passage",
       {{"benyi/KR1a0031_001.txt",
         kFirstPage + "初九潛龍勿用(初九者)¶\n<pb:KR1a0031_WYG_001-2a>\n天地玄黃宇宙洪荒(注)¶\n"}},
       "",
       "",
       "卷 001, page KR1a0031_WYG_001-2a",
       "is not in the passages"},
      {"the last character of 本義's quotation differs (the note would stand inside a word)",
       {{"benyi/KR1a0031_001.txt", kFirstPage + "初九潛龍勿由(初九者)¶\n"}},
       "",
       "",
       "卷 001, page KR1a0031_WYG_001-1a",
       "is not in the passages"},
      {"a unit of 程傳 matches none of its hexagram's passages",
       {{"chengzhuan/KR1a0016_001.txt",
         "<pb:KR1a0016_WYG_001-3a>\n䷀(乾下/乾上)¶\n乾元亨利貞¶\n　上古聖人始畫八卦¶\n"
         "<pb:KR1a0016_WYG_001-4b>\n初九天地玄黃宇宙洪荒¶\n　注¶\n"}},
       "",
       "",
       "卷 001, page KR1a0016_WYG_001-4b",
       "not in hexagram 1's passages"},
      {"a column gap without its repair",
       {{"benyi/KR1a0031_007.txt", "<pb:KR1a0031_WYG_007-1a>\n天尊地卑乾坤定矣" + gap}},
       "",
       "",
       "卷 007, page KR1a0031_WYG_007-1a",
       "a column gap without its repair"},
      {"a repair that applies to no note",
       {},
       "| 007 | `天地  之位` | `天地之位` | test |\n",
       "",
       "卷 007: the repair of 天地  之位",
       "applies 0 times, not once"},
      {"a repair that applies twice",
       {{"benyi/KR1a0031_007.txt", "<pb:KR1a0031_WYG_007-1a>\n天尊地卑乾坤定矣" + gap + "卑高以陳貴賤位矣" + gap}},
       "| 007 | `天地  之位` | `天地之位` | test |\n",
       "",
       "卷 007: the repair of 天地  之位",
       "applies 2 times, not once"},
      {"a placement reading that applies to no quotation",
       {},
       "",
       "| 再扐而後卦 | 再扐而後掛 | test |\n",
       "EDITORIAL.md: the placement reading of 再扐而後卦",
       "applies 0 times, not once"},
      {"a character outside the common block without its row",
       {{"benyi/KR1a0031_001.txt", kFirstPage + "初九潛龍勿用(𧰼也)¶\n"}},
       "",
       "",
       "卷 001, page KR1a0031_WYG_001-1a",
       "the character 𧰼 needs a row"},
  };
  // Each case gets a fresh temporary directory, so neither the files nor a notes.sql from one case
  // reach the next.
  for (const Failure& failure : failures) {
    TemporaryDirectory directory;
    writeCommentary(directory, failure.repairs, failure.placement, failure.files);
    const GeneratorRun run = runGenerator(directory);
    EXPECT_NE(run.status, 0) << failure.name;
    EXPECT_NE(run.output.find(failure.where), std::string::npos) << failure.name << ": " << run.output;
    EXPECT_NE(run.output.find(failure.what), std::string::npos) << failure.name << ": " << run.output;
    // A run that stops at a fault must not leave a partial notes.sql behind.
    EXPECT_FALSE(std::filesystem::exists(directory.file("notes.sql"))) << failure.name;
  }
}

}  // namespace
}  // namespace orlenta::test
