// ferret-cli on a generated grab cache: each command with its options, questions refused or
// answered by --yes, and the exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "entries/index_file.h"
#include "ferret-cli/cli_main.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"
#include "readers/index_cache_doc.h"
#include "readers/index_formats.h"
#include "readers/tests/cache_index_builders.h"
#include "tools/export_entries.h"

namespace {

// The exit status and everything the run wrote to out and err.
struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// Splits on '\n' without keeping the separators; a final line with no newline is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FerretCli : public testing::Test {
 protected:
  // Writes the generated document as a grab cache index, fat.sac, which each test reads. The tests
  // below expect 70 entries in it, 60 of them pages.
  FerretCli() {
    fatSac = cache.scratch.Path("fat.sac");
    EXPECT_TRUE(WriteIndexFile(fatSac, kGrabCacheIndexMagic, cache.document));
  }

  // argv points into the strings of arguments, which outlive the call. The front end writes to
  // FILE pointers, so output goes to files and is read back only after fclose has flushed it.
  CliResult Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ferret-cli");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    std::FILE* out = std::fopen(output.Path("out.txt").c_str(), "wb");
    std::FILE* err = std::fopen(output.Path("err.txt").c_str(), "wb");
    const int status = RunFerretCli(static_cast<int>(argv.size()), argv.data(), out, err);
    std::fclose(out);
    std::fclose(err);
    return {status, ScratchDirectory::Read(output.Path("out.txt")),
            ScratchDirectory::Read(output.Path("err.txt"))};
  }

  GeneratedCache cache{60, 8, 2};
  // Dumps and captured output live in separate directories, so a dump never sees out.txt or
  // err.txt.
  ScratchDirectory dumps;
  ScratchDirectory output;
  std::string fatSac;
};

TEST_F(FerretCli, ListsEveryEntryOfAnIndex) {
  const CliResult result = Run({"list", fatSac});
  EXPECT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 70u);
  const CCacheEntry* page = cache.document.FindEntry(GeneratedCache::PageUrl(0), 0);
  // One full list line of page 0, tab-separated, with its URL, local file, times and size taken
  // from the generated document and its title last.
  const std::string expected = FormatText(
      "%s\t4\t%s\t%lu\t%lu\t%lu\t-1\t-1\tPage 0 & more", page->m_pszUrl.c_str(),
      page->m_pszLocalFile.c_str(), static_cast<unsigned long>(page->m_tModified),
      static_cast<unsigned long>(page->m_tAccessed), static_cast<unsigned long>(page->m_nSize));
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << result.out;

  // A file that is not an index is refused with status 2, and a missing one prints the open error.
  EXPECT_EQ(Run({"list", cache.scratch.Path("nothing.txt")}).status, 2);
  EXPECT_EQ(Run({"list", cache.scratch.Path("missing.idx")}).err,
            "ferret-cli: Unable to open dump index " + cache.scratch.Path("missing.idx") + "\n");
}

TEST_F(FerretCli, ListingABrowserCacheLeavesTheWorkingDirectoryAlone) {
  // A browser cache keeps a saved index where the program keeps its temporary files; the
  // command line has none, so it keeps none.
  cache.scratch.Write("OPR1.HTM", "<title>Opera page</title>");
  const std::string index = cache.scratch.Path("DCACHE.URL");
  const ferret::readers::testing::Bytes bytes =
      ferret::readers::testing::OperaIndexBuilder(1013)
          .Record(ferret::readers::CacheRecord{"http://o.example/", "text/html", "OPR1.HTM", 0,
                                               900000000, 24})
          .Content();
  ferret::readers::testing::WriteFile(index, bytes);
  ScratchDirectory working;
  // The working directory is restored before any expectation is checked, so the other tests run in
  // the usual directory.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(working.Root());
  const CliResult result = Run({"list", index});
  std::filesystem::current_path(previous);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("http://o.example/\t4\t")) << result.out;
  // The empty working directory stays empty after the listing.
  EXPECT_EQ(ListFilesInDirectory(working.Directory()), std::vector<std::string>{});
}

TEST_F(FerretCli, DumpsAllEntriesAndTheDumpListsAgain) {
  const std::string index = dumps.Path("ALL.IDX");
  const CliResult result = Run({"dump", fatSac, index});
  ASSERT_EQ(result.status, 0) << result.err;
  // All 70 entries are dumped, and the resulting index holds 60 pages.
  EXPECT_EQ(result.out, "70 entries dumped into " + index + "\n");
  std::unique_ptr<CIndexDoc> dump = OpenIndexDocument(index);
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ(dump->GetPageCount(), 60u);
  const CCacheEntry* page = dump->FindEntry(GeneratedCache::PageUrl(1), 0);
  const std::string text = ScratchDirectory::Read(page->m_pszLocalFile);
  // Page 1's dumped text links to page 2 by its local base name, with the #top fragment kept.
  EXPECT_NE(text.find("href=\"" + dump->FindEntry(GeneratedCache::PageUrl(2), 0)->LocalBaseName() +
                      "#top\""),
            std::string::npos);

  // The same dump again is an append, which is a question.
  const CliResult again = Run({"dump", fatSac, index});
  // Without --yes the append question is printed with the refusal line and the run exits with 2.
  EXPECT_EQ(again.status, 2);
  EXPECT_EQ(again.err, "ferret-cli: Append to existing dump " + index +
                           "\nferret-cli: refused (answer with --yes)\n");
  EXPECT_EQ(Run({"dump", fatSac, index, "--yes"}).status, 0);
}

TEST_F(FerretCli, DumpsASiteOrChosenUrlsWithTheGivenOptions) {
  const CliResult site =
      Run({"dump", fatSac, dumps.Path("SITE.IDX"), "--site", "other.example.org"});
  ASSERT_EQ(site.status, 0) << site.err;
  std::unique_ptr<CIndexDoc> dump = OpenIndexDocument(dumps.Path("SITE.IDX"));
  // Only the 6 pages of other.example.org are dumped.
  EXPECT_EQ(dump->GetPageCount(), 6u);

  const CliResult chosen =
      Run({"dump", fatSac, dumps.Path("TWO.IDX"), "--url", GeneratedCache::PageUrl(0), "--url",
           GeneratedCache::PageUrl(1), "--link-present", "0", "--link-missing", "2"});
  ASSERT_EQ(chosen.status, 0) << chosen.err;
  dump = OpenIndexDocument(dumps.Path("TWO.IDX"));
  EXPECT_EQ(dump->GetPageCount(), 2u);
  EXPECT_NE(dump->FindEntry(GeneratedCache::GifUrl(0), 0), nullptr);  // shown by page 0
  const std::string text =
      ScratchDirectory::Read(dump->FindEntry(GeneratedCache::PageUrl(0), 0)->m_pszLocalFile);
  EXPECT_NE(text.find("href=\"" + GeneratedCache::PageUrl(1) + "#top\""), std::string::npos)
      << text;
  EXPECT_NE(text.find("href=\"never0.html\""), std::string::npos) << text;

  const CliResult unknown = Run({"dump", fatSac, dumps.Path("X.IDX"), "--url", "http://nowhere/"});
  // A URL not in the index is refused before anything is dumped.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "ferret-cli: http://nowhere/ is not in " + fatSac + "\n");
  const CliResult noSite = Run({"dump", fatSac, dumps.Path("X.IDX"), "--site", "nowhere.com"});
  EXPECT_EQ(noSite.status, 2);
  EXPECT_EQ(noSite.err, "ferret-cli: There are no entries for this site\n");
}

TEST_F(FerretCli, RefusesWhatTheProgramWouldRefuseOrAsk) {
  // Only an .idx name is accepted for a dump.
  const CliResult extension = Run({"dump", fatSac, dumps.Path("DUMP.TXT")});
  EXPECT_EQ(extension.status, 2);
  EXPECT_EQ(extension.err, "ferret-cli: The extension for a dump filename must be .idx\n");

  const std::string deep = dumps.Directory() + "new";
  const std::string index = deep + ScratchDirectory::Separator() + "D.IDX";
  // The dump path is in a directory that does not exist, so the program asks. Refused, the
  // directory stays uncreated; with --yes the dump is written.
  const CliResult ask = Run({"dump", fatSac, index});
  EXPECT_EQ(ask.status, 2);
  EXPECT_EQ(ask.err,
            "ferret-cli: The directory " + deep +
                " does not exists, OK to create it?\nferret-cli: refused (answer with --yes)\n");
  EXPECT_FALSE(PathIsDirectory(deep));
  EXPECT_EQ(Run({"dump", fatSac, index, "--yes"}).status, 0);
  EXPECT_TRUE(PathIsFile(index));

  // Usage errors exit with 2: an unknown command, a missing dump name, a --link-present of 3, and
  // --site together with --url.
  EXPECT_EQ(Run({"frobnicate"}).status, 2);
  EXPECT_EQ(Run({"dump", fatSac}).status, 2);
  EXPECT_EQ(Run({"dump", fatSac, index, "--link-present", "3"}).status, 2);
  EXPECT_EQ(Run({"dump", fatSac, index, "--site", "a", "--url", "b"}).status, 2);
  // Help is printed on out and is not an error.
  const CliResult help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("ferret-cli - ")) << help.out;
}

TEST_F(FerretCli, RelinksADump) {
  const std::string index = dumps.Path("R.IDX");
  ASSERT_EQ(Run({"dump", fatSac, index}).status, 0);
  std::unique_ptr<CIndexDoc> before = OpenIndexDocument(index);
  const std::string page = before->FindEntry(GeneratedCache::PageUrl(5), 0)->m_pszLocalFile;
  const std::string text = ScratchDirectory::Read(page);
  EXPECT_EQ(Run({"relink", index}).status, 0);
  // Relinking leaves the page text as it was and rewrites the index, which then starts with the
  // dump index magic.
  EXPECT_EQ(ScratchDirectory::Read(page), text);
  EXPECT_TRUE(ScratchDirectory::Read(index).starts_with(kDumpIndexMagic3));
  // A grab cache index is not a dump, so relinking it is refused.
  EXPECT_EQ(Run({"relink", fatSac}).status, 2);
}

TEST_F(FerretCli, SearchesPagesAndExportsEntries) {
  CliResult found = Run({"search", fatSac, "topic4", "--whole"});
  EXPECT_EQ(found.status, 0);
  std::vector<std::string> expected;
  // The expected pages are those with i % 7 == 4 (4, 11, 18, ... 53), in increasing order.
  for (int i = 0; i < 60; ++i)
    if (i % 7 == 4) expected.push_back(GeneratedCache::PageUrl(i));
  EXPECT_EQ(Lines(found.out), expected);
  // No page holds both topic4 and topic6, so the search exits with 1 and prints the no-match
  // message.
  found = Run({"search", fatSac, "topic4", "topic6", "--all"});
  EXPECT_EQ(found.status, 1);
  EXPECT_EQ(found.err,
            "ferret-cli: Sorry, there are no documents that match the specified words\n");
  // With --case, "TOPIC4" matches no page, while the search for "topic4" above matched.
  EXPECT_EQ(Run({"search", fatSac, "TOPIC4", "--case"}).status, 1);

  const std::string file = output.Path("entries.csv");
  ASSERT_EQ(Run({"export", fatSac, file}).status, 0);
  std::string expectedExport;
  // The export holds one ExportLine per entry, in the document's entry order.
  for (const CCacheEntry* entry : cache.document.Entries()) expectedExport += ExportLine(*entry);
  EXPECT_EQ(ScratchDirectory::Read(file), expectedExport);
}

}  // namespace
