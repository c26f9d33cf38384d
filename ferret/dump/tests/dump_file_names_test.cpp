// Every file a dump writes keeps its own name: no entry's copy, missing page, index page or
// index file replaces another, whatever names the cached URLs suggest.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "dump/generated_pages.h"
#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "entries/tests/document_fixtures.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"
#include "framework/string_routines.h"

namespace {

constexpr const char* kSite = "http://h.example.com/";

// A small cache of chosen URLs and the dumps made of it.
class DumpScene {
 public:
  DumpScene() { cache.SetPathName(cacheDir.Path("fat.db"), false); }

  void Cache(const std::string& file, const char* type, const std::string& bytes) {
    const std::string path = cacheDir.Write("C" + std::to_string(files++) + ".DAT", bytes);
    ASSERT_NE(cache.AddCacheEntry(kSite + file, type, path, 1000000 + files, 0, 0), nullptr);
  }

  CDumpDoc& DumpAll(const std::string& indexName) {
    EXPECT_TRUE(DumpEntries(cache, nullptr, dumpDir.Path(indexName), docs));
    RunUntilIdle(cache);
    return *docs.dumps.back();
  }

  // Each entry of the dump has a file of its own that still holds what was written for it.
  static void ExpectEachEntryKeepsItsFile(const CDumpDoc& dump,
                                          const std::map<std::string, std::string>& expected) {
    std::set<std::string> files;
    for (const CCacheEntry* entry : dump.Entries()) {
      EXPECT_TRUE(files.insert(UpperCased(entry->m_pszLocalFile)).second)
          << entry->m_pszUrl << " shares " << entry->m_pszLocalFile;
      if (auto text = expected.find(entry->m_pszUrl); text != expected.end()) {
        EXPECT_EQ(ScratchDirectory::Read(entry->m_pszLocalFile), text->second) << entry->m_pszUrl;
      }
    }
  }

  ScratchDirectory dumpDir;

 private:
  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingHost host;
  ScratchDirectory cacheDir;
  CCacheDoc cache;
  TestDumpDocuments docs{&host};
  int files = 0;
};

// A cached page named like the missing page, linked before or after a link to a page that was
// never cached: the missing page and the cached page each keep their own file.
TEST(DumpFileNames, ACachedPageNamedLikeTheMissingPageKeepsAFileOfItsOwn) {
  const std::string namesake = "<html><title>Namesake</title>Not the missing page</html>";
  for (bool namesakeFirst : {true, false}) {
    SCOPED_TRACE(namesakeFirst ? "namesake linked first" : "missing link first");
    const std::string toNamesake = "<a href=\"missing.htm\">namesake</a>";
    const std::string toNowhere = "<a href=\"never.html\">gone</a>";
    const std::string page = "<html><title>Home</title>" +
                             (namesakeFirst ? toNamesake + toNowhere : toNowhere + toNamesake) +
                             "</html>";
    DumpScene scene;
    scene.Cache("index.html", "text/html", page);
    scene.Cache("missing.htm", "text/html", namesake);
    const CDumpDoc& dump = scene.DumpAll("SITE.IDX");
    ASSERT_NE(dump.FindEntry(kMissingPageUrl, 0), nullptr);
    scene.ExpectEachEntryKeepsItsFile(dump,
                                      {{kMissingPageUrl, MissingPageText(MissingPageKind::kLink)},
                                       {std::string(kSite) + "missing.htm", namesake}});
  }
}

// Entries whose URLs end like the files the dump writes for itself (its index file and its web
// page index) take other names, so those files replace no entry's copy.
TEST(DumpFileNames, EntriesNamedLikeTheDumpsOwnFilesKeepTheirCopies) {
  DumpScene scene;
  const std::string data = "binary data that happens to be called b.idx";
  const std::string index = "<html><title>Their index</title>Their own index page</html>";
  scene.Cache("index.html", "text/html", "<html><title>Home</title><a href=\"b.htm\">x</a></html>");
  scene.Cache("files/b.idx", "application/x-unknown", data);
  scene.Cache("b.htm", "text/html", index);
  const CDumpDoc& dump = scene.DumpAll("B.IDX");
  scene.ExpectEachEntryKeepsItsFile(
      dump, {{std::string(kSite) + "files/b.idx", data}, {std::string(kSite) + "b.htm", index}});
  EXPECT_EQ(dump.FindEntry(kWebPageIndexUrl, 0)->m_pszLocalFile, scene.dumpDir.Path("B.HTM"));

  // The index file is the dump's own: it opens again with every entry.
  TestDumpDocuments reopened;
  const CDumpDoc* again = reopened.OpenDump(scene.dumpDir.Path("B.IDX"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetEntryCount(), dump.GetEntryCount());
}

}  // namespace
