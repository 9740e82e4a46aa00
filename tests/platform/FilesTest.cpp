/*
 * Tests the file layer on a real file system, with a fresh temporary folder for each test. Atomic
 * writes are broken off at chosen steps through a fault hook, and the folder is then inspected
 * with plain standard library calls, so the code under test does not vouch for itself. The
 * remaining tests cover refused file kinds, the helpers of DesktopFiles, layered content roots and
 * the default data folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/Content.hpp"
#include "engine/platform/Files.hpp"
#include "support/Doubles.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;
using dw::WriteFaultAction;
using dw::WriteStep;

namespace {

// Reads bytes unchanged. A file that cannot be opened gives an empty string, so a comparison with
// non-empty text also proves that the file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the caller goes on.
  std::ofstream(p, std::ios::binary) << s;
}

// Sorted, because a directory iterator promises no order. Sub-folders are listed too, and so is a
// temporary file left behind by a write, which is what the callers look for.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::string StepName(const ::testing::TestParamInfo<std::tuple<WriteStep, WriteFaultAction>>& info) {
  // Indexed by the numeric value of WriteStep, so the names must keep the order of its values,
  // counted from 0. The test framework accepts only letters, digits and underscores here and needs
  // each name to be unique.
  static const char* const steps[] = {"CreateTemp", "Write", "SyncFile", "Close", "Rename", "SyncFolder"};
  return std::string(steps[static_cast<int>(std::get<0>(info.param))]) +
         (std::get<1>(info.param) == WriteFaultAction::Fail ? "_Fails" : "_Crashes");
}

// A write interrupted at any step leaves the old or the new file, never a mix,
// and the next write succeeds.
class AtomicReplace : public ::testing::TestWithParam<std::tuple<WriteStep, WriteFaultAction>> {};

TEST_P(AtomicReplace, LeavesTheOldOrTheNewFile) {
  auto [step, action] = GetParam();
  dwtest::TempDir dir;
  fs::path file = dir.path() / "save.json";
  // The old text is the longer one, so writing over it in place without cutting it would leave a
  // visible tail.
  const std::string oldText = "old content that is longer than the new one";
  const std::string newText = "new content";
  ASSERT_TRUE(dw::WriteFileAtomic(file, oldText));

  dw::WriteOptions options;
  // The init captures copy the two values because structured bindings cannot be captured directly
  // before C++20.
  options.fault = [step = step, action = action](WriteStep s) {
    return s == step ? action : WriteFaultAction::Continue;
  };
  std::string error;
  // Every fault reports failure, even one after the rename, when the new content is already in
  // place. A false result therefore does not mean that the old file is still there.
  EXPECT_FALSE(dw::WriteFileAtomic(file, newText, &error, options));
  EXPECT_FALSE(error.empty());

  std::string now = ReadAll(file);
  // The rename is the turning point. A fault at Rename or earlier keeps the old text; only
  // SyncFolder comes after it, so there the new text is found.
  if (step < WriteStep::SyncFolder)
    EXPECT_EQ(now, oldText) << dw::WriteStepName(step);
  else
    EXPECT_EQ(now, newText);
  if (action == WriteFaultAction::Fail) {
    // A failed write cleans up after itself.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"save.json"});
  }
  // Whatever a crash left behind, the next write goes through.
  ASSERT_TRUE(dw::WriteFileAtomic(file, "third", &error)) << error;
  // The folder must hold the target alone again, so leftovers of a crashed write may not pile up
  // after a successful one.
  EXPECT_EQ(ReadAll(file), "third");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"save.json"});
}

// Six steps times two actions give twelve cases. A new write step has to be added here and to the
// names above.
INSTANTIATE_TEST_SUITE_P(
    EveryStep, AtomicReplace,
    ::testing::Combine(::testing::Values(WriteStep::CreateTemp, WriteStep::Write, WriteStep::SyncFile,
                                         WriteStep::Close, WriteStep::Rename, WriteStep::SyncFolder),
                       ::testing::Values(WriteFaultAction::Fail, WriteFaultAction::Crash)),
    StepName);

TEST(Files, AtomicWriteOfANewFileAndOwnerOnlyFiles) {
  dwtest::TempDir dir;
  fs::path file = dir.path() / "new.txt";
  dw::WriteOptions fail;
  // Rename is the last step before the target would appear, so a temporary file has been written
  // by then but the target must not exist.
  fail.fault = [](WriteStep s) {
    return s == WriteStep::Rename ? WriteFaultAction::Fail : WriteFaultAction::Continue;
  };
  EXPECT_FALSE(dw::WriteFileAtomic(file, "x", nullptr, fail));
  EXPECT_FALSE(fs::exists(file));  // no half file where there was none

  dw::WriteOptions secret;
  secret.ownerOnly = true;
  ASSERT_TRUE(dw::WriteFileAtomic(file, "s", nullptr, secret));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions: 0600 is read and write for the
  // owner and nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::string error;
  // An atomic write does not create missing parent folders, and its error text names the path.
  EXPECT_FALSE(dw::WriteFileAtomic(dir.path() / "missing-folder" / "f", "x", &error));
  EXPECT_NE(error.find("missing-folder"), std::string::npos);
}

TEST(Files, ReadRefusesFoldersAndFilesOverTheLimit) {
  dwtest::TempDir dir;
  WriteText(dir.path() / "f", std::string(100, 'a'));
  std::string error;
  EXPECT_EQ(dw::ReadFileBytes(dir.path() / "f").value(), std::string(100, 'a'));
  // The file has 100 bytes, one more than this limit. It is refused as a whole and not cut to 99
  // bytes.
  EXPECT_FALSE(dw::ReadFileBytes(dir.path() / "f", &error, 99));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(dw::ReadFileBytes(dir.path()));
  EXPECT_FALSE(dw::ReadFileBytes(dir.path() / "none"));
}

TEST(Files, SpecialFilesAreRefusedBeforeTheyAreOpened) {
  dwtest::TempDir dir;
  // The pipe carries the name of a save file, so the refusal is checked on a path that the engine
  // might really open.
  const fs::path fifo = dir.path() / "Dishwold.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  dwtest::LogCapture log;
  std::string error;
  // A named pipe without a writer would block the opening for ever.
  EXPECT_FALSE(dw::ReadFileBytes(fifo, &error));
  EXPECT_EQ(error, fifo.string() + " is a named pipe, not a regular file");
  EXPECT_TRUE(log.Contains("Not opening " + fifo.string() + ": it is a named pipe")) << log.Dump();
  // The creation flag makes no difference here, since the path exists and is not a regular file.
  EXPECT_EQ(dw::OpenRegularFile(fifo, O_WRONLY | O_APPEND | O_CREAT), -1);
  dw::DesktopFiles files(dir.path());
  EXPECT_FALSE(files.Append("Dishwold.json", "x"));
  EXPECT_FALSE(files.Read("Dishwold.json"));
  // A device is no file either (reading /dev/zero would never end).
  EXPECT_FALSE(dw::ReadFileBytes("/dev/zero", &error));
  EXPECT_EQ(error, "/dev/zero is a device, not a regular file");
  EXPECT_FALSE(dw::ReadFileBytes(dir.path(), &error));
  // A missing file is created only when asked for.
  EXPECT_EQ(dw::OpenRegularFile(dir.path() / "none", O_RDONLY, &error), -1);
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  // With the creation flag a missing file is made and an open descriptor is returned, which the
  // caller has to close.
  int fd = dw::OpenRegularFile(dir.path() / "new", O_WRONLY | O_CREAT);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "new"));
}

TEST(Files, HelpersWorkInsideTheDataFolder) {
  dwtest::TempDir dir;
  dw::DesktopFiles files(dir.path());
  EXPECT_FALSE(files.Exists("AssetBundles"));
  // Missing parents are created along the way: neither of the two folders existed.
  EXPECT_TRUE(files.CreateFolder("AssetBundles/ZipFiles"));
  EXPECT_TRUE(files.IsFolder("AssetBundles/ZipFiles"));
  EXPECT_TRUE(files.Replace("AssetBundles/ZipFiles/a.zip", "bytes"));
  EXPECT_EQ(files.Read("AssetBundles/ZipFiles/a.zip").value(), "bytes");
  EXPECT_TRUE(fs::exists(dir.path() / "AssetBundles/ZipFiles/a.zip"));
  EXPECT_TRUE(files.Append("log.txt", "a"));
  EXPECT_TRUE(files.Append("log.txt", "b"));
  EXPECT_EQ(files.Read("log.txt").value(), "ab");

  // Files directly in a folder: sub-folders do not count.
  EXPECT_TRUE(files.Replace("AssetBundles/b.txt", "1"));
  EXPECT_TRUE(files.Replace("AssetBundles/a.txt", "2"));
  EXPECT_EQ(files.CountFiles("AssetBundles"), 2);
  EXPECT_EQ(files.ListFiles("AssetBundles"), (std::vector<std::string>{"a.txt", "b.txt"}));
  // A missing folder counts as empty and is not an error.
  EXPECT_EQ(files.CountFiles("nowhere"), 0);

  EXPECT_TRUE(files.DeleteFile("AssetBundles/a.txt"));
  EXPECT_TRUE(files.DeleteFile("AssetBundles/a.txt"));  // already gone
  EXPECT_FALSE(files.DeleteFile("AssetBundles"));       // a folder is not a file
  EXPECT_EQ(files.CountFiles("AssetBundles"), 1);

  // Deletes with all contents: the folder still holds b.txt and the ZipFiles folder with its
  // archive.
  EXPECT_TRUE(files.DeleteFolder("AssetBundles"));
  EXPECT_FALSE(files.Exists("AssetBundles"));
  EXPECT_TRUE(files.DeleteFolder("AssetBundles"));  // already gone
  EXPECT_TRUE(files.Exists("log.txt"));
}

TEST(Files, DeleteFolderOpensUpReadOnlyFoldersAndNeverFollowsLinks) {
  dwtest::TempDir dir;
  dwtest::TempDir outside;
  WriteText(outside.path() / "keep.txt", "keep");
  fs::path tree = dir.path() / "tree";
  WriteText(tree / "a/b/c.txt", "c");
  WriteText(tree / "a/ro.txt", "r");
  // The link sits inside the tree but leads outside it. Deletion must remove the link itself and
  // leave its target alone.
  fs::create_directory_symlink(outside.path(), tree / "link");
  ::chmod((tree / "a/ro.txt").c_str(), 0400);
  ::chmod((tree / "a/b").c_str(), 0500);
  ::chmod((tree / "a").c_str(), 0500);

  dw::DesktopFiles files(dir.path());
  // Removing an entry needs write permission on the folder that holds it, so folders with mode
  // 0500 must be made writable first. The mode of the file itself does not matter for that.
  EXPECT_TRUE(files.DeleteFolder("tree"));
  EXPECT_FALSE(fs::exists(tree));
  EXPECT_EQ(ReadAll(outside.path() / "keep.txt"), "keep");
}

TEST(Files, DeleteFolderRefusesTheDataFolderItself) {
  dwtest::TempDir dir;
  WriteText(dir.path() / "Dishwold.json", "save");
  dwtest::LogCapture log;
  dw::DesktopFiles files(dir.path());
  // The data folder named relatively and absolutely, then a folder above it. Accepting one of
  // these would take the save file along.
  EXPECT_FALSE(files.DeleteFolder(""));
  EXPECT_FALSE(files.DeleteFolder(dir.path()));
  EXPECT_FALSE(files.DeleteFolder("/"));
  EXPECT_TRUE(fs::exists(dir.path() / "Dishwold.json"));
  EXPECT_TRUE(log.Contains("Refusing to delete"));
}

TEST(Files, ReplaceThroughTheServiceCanBeInterrupted) {
  dwtest::TempDir dir;
  dw::DesktopFiles files(dir.path());
  ASSERT_TRUE(files.Replace("Dishwold.json", "v1"));
  // The hook is set on the service after the first Replace, so v1 is written undisturbed and only
  // the second write breaks off.
  files.SetWriteFault([](WriteStep s) {
    return s == WriteStep::Write ? WriteFaultAction::Fail : WriteFaultAction::Continue;
  });
  dwtest::LogCapture log;
  EXPECT_FALSE(files.Replace("Dishwold.json", "v2"));
  EXPECT_EQ(files.Read("Dishwold.json").value(), "v1");
  EXPECT_TRUE(log.Contains("Dishwold.json"));
}

TEST(Files, ContentFolderListsFilesSortedByName) {
  dwtest::TempDir root;
  dwtest::TempDir extra;
  WriteText(root.path() / "Localization/b.csv", "b");
  WriteText(root.path() / "Localization/a.csv", "a");
  WriteText(root.path() / "Localization/sub/c.csv", "c");
  WriteText(extra.path() / "Localization/c.csv", "c2");
  WriteText(extra.path() / "Localization/a.csv", "a2");
  dw::Content content(root.path());
  // The files were created as b, then a, and the one in the sub-folder is left out.
  EXPECT_EQ(content.ListFiles("Localization"),
            (std::vector<std::string>{"Localization/a.csv", "Localization/b.csv"}));
  content.AddRoot(extra.path());
  // Both roots hold a.csv, but it is listed once; c.csv comes from the added root.
  EXPECT_EQ(content.ListFiles("Localization"),
            (std::vector<std::string>{"Localization/a.csv", "Localization/b.csv", "Localization/c.csv"}));
  EXPECT_EQ(content.ReadText("Localization/a.csv").value(), "a2");  // the root added last wins
  EXPECT_EQ(content.ReadText("Localization/b.csv").value(), "b");
  EXPECT_FALSE(content.ReadText("Localization/none.csv"));
}

TEST(Files, DefaultDataFolderIsThePerUserFolder) {
  dwtest::TempDir home;
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied, because the pointer from getenv may become invalid once the variable is changed.
  std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  fs::path p = dw::DefaultDataFolder();
  // The environment belongs to the whole process, so it is put back before the first check. A
  // variable that was unset is removed again, not set to an empty value.
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  // Normalizing keeps a trailing slash and path comparison notices it, so the returned path has to
  // end with one.
  EXPECT_EQ(fs::path(p).lexically_normal(), (home.path() / "dishwold/").lexically_normal());
  // The temporary home started without this folder, so the call itself must have created it.
  EXPECT_TRUE(fs::is_directory(p));
}
