/*
 * Packs zip files in a scratch folder, unpacks them with ZipArchives and compares the data folder
 * before and after. An unpack first goes to a staging folder beside the target; Accept swaps it
 * in, while Reject or dropping the result removes it. Refusals are therefore judged by a snapshot
 * of the whole data folder, which must not differ in any path or content. The last tests run the
 * areas' own content through the same limits and read the ratio limit from the settings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <map>

#include "engine/BuildPaths.hpp"
#include "engine/platform/Archives.hpp"
#include "engine/platform/PlatformModule.hpp"
#include "support/EngineFixture.hpp"

namespace fs = std::filesystem;

namespace {

// The kind defaults to File, so a name and data are enough for a plain entry. A symbolic link
// keeps its destination in the data, and a folder's data is not used.
struct ZipEntry {
  std::string name;
  std::string data;
  enum Kind { File, Folder, Symlink, Fifo } kind = File;
};

// Writes a zip with entries exactly as named (a zip tool would refuse some).
void MakeZip(const fs::path& path, const std::vector<ZipEntry>& entries) {
  int err = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& e : entries) {
    zip_int64_t idx;
    if (e.kind == ZipEntry::Folder) {
      idx = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The final 0 leaves the buffer with the caller. libzip reads it when the archive is closed,
      // so the entries must stay alive and unchanged until then.
      zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
      ASSERT_NE(src, nullptr);
      idx = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_GE(idx, 0) << e.name << ": " << zip_strerror(z);
    // A zip entry holds its Unix mode in the upper 16 bits of the external attributes. For a link
    // that is 0120777 octal, or 0xA1FF, giving 0xA1FF0000 after the shift. Without it the entry
    // would unpack as a plain file that contains the link's destination.
    if (e.kind == ZipEntry::Symlink)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    if (e.kind == ZipEntry::Fifo)
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFIFO | 0644) << 16);
  }
  // The file is written here. A failed assertion ends this helper but not the test that called it.
  ASSERT_EQ(zip_close(z), 0);
}

// Gives an empty string for a file that can't be opened as well as for an empty one, so comparing
// with "" does not prove that a file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every path below a folder with its content ("" for folders), links not followed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  // A sorted map makes two snapshots comparable whatever order the file system lists its folders
  // in.
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    std::string rel = fs::relative(it->path(), root).string();
    // is_regular_file looks through a link to its destination, so links have to be excluded
    // separately; otherwise a link to a file would be recorded with the content of that file.
    out[rel] = it->is_regular_file() && !it->is_symlink() ? ReadAll(it->path()) : "";
  }
  return out;
}

class Archives : public ::testing::Test {
 protected:
  void SetUp() override {
    // An earlier accepted area and a file beside it that must survive any refusal.
    fs::create_directories(data_.path() / "AssetBundles/DishwoldLoc6");
    std::ofstream(data_.path() / "AssetBundles/DishwoldLoc6/Version.json") << R"({"Version": 2})";
    // A name such as "../x" would land here, whether resolved from the target or from a staging
    // folder beside it, and would overwrite this content.
    std::ofstream(data_.path() / "AssetBundles/x") << "outside";
    std::ofstream(data_.path() / "abs") << "outside";
  }
  fs::path Target() const { return data_.path() / "AssetBundles/DishwoldLoc6"; }
  fs::path Zip() const { return scratch_.path() / "area.zip"; }

  dwtest::TempDir data_;
  // Kept apart from the data folder so that the test's own zip files never appear in a snapshot of
  // it.
  dwtest::TempDir scratch_;
  dw::ZipArchives archives_;
};

}  // namespace

TEST_F(Archives, UnpacksKeepingRelativePathsAndSwapsInOnAccept) {
  MakeZip(Zip(), {{"Version.json", R"({"Version": 3})"},
                  {"cafe6scene", "scene"},
                  {"sub/", "", ZipEntry::Folder},
                  {"sub/deeper/cafe6asset", "asset"},
                  {"./dotted/../tidy.txt", "tidy"},
                  {"empty.bin", ""}});
  std::string error;
  auto staged = archives_.Unpack(Zip(), Target(), &error);
  ASSERT_TRUE(staged) << error;
  // Folders do not count as files: two of the seven resulting paths, "sub" and "sub/deeper", are
  // left out. The bytes are 14 for Version.json, 5 each for the scene and the asset, 4 for
  // tidy.txt and 0 for the empty file, 28 in all.
  EXPECT_EQ(staged->fileCount(), 5u);
  EXPECT_EQ(staged->totalBytes(), 28u);
  EXPECT_EQ(staged->folder().parent_path(), Target().parent_path());  // a sibling
  // Until accepted the old content stays in place.
  EXPECT_EQ(ReadAll(Target() / "Version.json"), R"({"Version": 2})");
  EXPECT_EQ(ReadAll(staged->folder() / "Version.json"), R"({"Version": 3})");
  ASSERT_TRUE(staged->Accept(&error)) << error;
  // The exact comparison also shows that nothing of the old content is merged in. The name
  // "./dotted/../tidy.txt" arrives as "tidy.txt", and no "dotted" folder is created for it.
  EXPECT_EQ(Snapshot(Target()), (std::map<std::string, std::string>{{"Version.json", R"({"Version": 3})"},
                                                                    {"cafe6scene", "scene"},
                                                                    {"sub", ""},
                                                                    {"sub/deeper", ""},
                                                                    {"sub/deeper/cafe6asset", "asset"},
                                                                    {"tidy.txt", "tidy"},
                                                                    {"empty.bin", ""}}));
  // Nothing is left beside the target.
  EXPECT_EQ(Snapshot(data_.path() / "AssetBundles").size(), 9u);
  EXPECT_FALSE(staged->Accept());  // once only
}

TEST_F(Archives, RejectingOrDroppingLeavesTheTargetAsItWas) {
  MakeZip(Zip(), {{"Version.json", R"({"Version": 9})"}});
  // The zip is already written when this is taken, and it lies elsewhere, so any difference comes
  // from unpacking.
  auto before = Snapshot(data_.path());
  {
    auto staged = archives_.Unpack(Zip(), Target());
    ASSERT_TRUE(staged);
    staged->Reject();
  }
  EXPECT_EQ(Snapshot(data_.path()), before);
  { auto dropped = archives_.Unpack(Zip(), Target()); }
  EXPECT_EQ(Snapshot(data_.path()), before);
  // A target that did not exist yet.
  fs::path fresh = data_.path() / "AssetBundles/DishwoldLoc7";
  // UnpackInto unpacks and accepts in one call, and the target folder need not exist.
  ASSERT_TRUE(archives_.UnpackInto(Zip(), fresh));
  EXPECT_EQ(ReadAll(fresh / "Version.json"), R"({"Version": 9})");
}

// The text serves both as the failure message and, after cleaning, as part of the test's name, so
// it must differ from case to case.
struct SlipCase {
  const char* what;
  std::vector<ZipEntry> entries;
};

// Found by GoogleTest through the argument's type; without it the parameter would be printed as
// raw bytes.
void PrintTo(const SlipCase& c, std::ostream* os) { *os << c.what; }

class ArchiveRefusal : public Archives, public ::testing::WithParamInterface<SlipCase> {};

TEST_P(ArchiveRefusal, TheWholeArchiveIsRefusedAndNothingChanges) {
  // Harmless entries come first, so a refusal has to discard what was acceptable too.
  // "good/file.txt" is also the path that the duplicate case and the file-as-folder case collide
  // with.
  std::vector<ZipEntry> entries = {{"Version.json", R"({"Version": 3})"}, {"good/file.txt", "good"}};
  for (const auto& e : GetParam().entries) entries.push_back(e);
  MakeZip(Zip(), entries);
  auto before = Snapshot(data_.path());
  std::string error;
  auto staged = archives_.Unpack(Zip(), Target(), &error);
  EXPECT_FALSE(staged) << GetParam().what;
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Snapshot(data_.path()), before) << GetParam().what << ": " << error;
  // The one-call form must refuse in the same way, even though it would go straight on to replace
  // the target.
  EXPECT_FALSE(archives_.UnpackInto(Zip(), Target()));
  EXPECT_EQ(Snapshot(data_.path()), before);
}

// The names are harmful only once resolved: "a/../../x" becomes "../x", "good/./file.txt" becomes
// the already present "good/file.txt", and "a/.." leaves no name at all. Backslashes are tried as
// separators too, and a folder entry is held to the same rule as a file.
INSTANTIATE_TEST_SUITE_P(
    ZipSlip, ArchiveRefusal,
    ::testing::Values(SlipCase{"parent", {{"../x", "evil"}}}, SlipCase{"absolute", {{"/abs", "evil"}}},
                      SlipCase{"climbs after normalising", {{"a/../../x", "evil"}}},
                      SlipCase{"deep climb", {{"a/b/../../../x", "evil"}}},
                      SlipCase{"symbolic link", {{"link", "../../..", ZipEntry::Symlink}}},
                      SlipCase{"link then write through it",
                               {{"lnk", "/tmp", ZipEntry::Symlink}, {"lnk/x", "evil"}}},
                      SlipCase{"backslash parent", {{"..\\x", "evil"}}},
                      SlipCase{"backslash inside", {{"a\\..\\..\\x", "evil"}}},
                      SlipCase{"drive letter", {{"C:x", "evil"}}},
                      SlipCase{"drive letter path", {{"C:\\Windows\\x", "evil"}}},
                      SlipCase{"special file", {{"pipe", "", ZipEntry::Fifo}}},
                      SlipCase{"same path twice", {{"good/./file.txt", "again"}}},
                      SlipCase{"file used as folder", {{"good/file.txt/inner", "x"}}},
                      SlipCase{"names no file", {{"a/..", "x"}}},
                      SlipCase{"folder climbs", {{"../up/", "", ZipEntry::Folder}}}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so "climbs after normalising" becomes
      // "climbs_after_normalising". The cast matters because isalnum is undefined for negative
      // char values.
      std::string n = info.param.what;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

// The function returns the cleaned relative path or nothing, and reports through its two other
// arguments whether the name is a folder and why it was refused. Dots count only when they make up
// a whole component.
TEST(ArchiveNames, ComponentsAreComparedNotPrefixes) {
  bool folder = false;
  std::string why;
  EXPECT_EQ(dw::CheckedEntryPath("a/./b/../c", folder, why).value(), "a/c");
  EXPECT_EQ(dw::CheckedEntryPath("..a/b..", folder, why).value(),
            "..a/b..");  // names that merely start with dots
  EXPECT_EQ(dw::CheckedEntryPath("a//b", folder, why).value(), "a/b");
  // The root itself is a valid folder with an empty path, unlike an empty name, which is refused
  // below.
  EXPECT_EQ(dw::CheckedEntryPath("./", folder, why).value(), "");
  EXPECT_TRUE(folder);
  EXPECT_FALSE(dw::CheckedEntryPath("..", folder, why));
  EXPECT_FALSE(dw::CheckedEntryPath("", folder, why));
  // A single component of 300 characters is too long, although the nesting test below unpacks a
  // whole path of 608 characters; components have a tighter limit of their own.
  EXPECT_FALSE(dw::CheckedEntryPath(std::string(300, 'a'), folder, why));
  std::string deep;
  for (int i = 0; i < 600; ++i) deep += "d/";
  // 600 times "d/" plus "x" is 1201 characters, with each component just one character long, so
  // the refusal is about the whole path.
  EXPECT_FALSE(dw::CheckedEntryPath(deep + "x", folder, why));  // longer than any name we take
  EXPECT_NE(why.find("too long"), std::string::npos);
}

TEST_F(Archives, DeeplyNestedFoldersUnpackAndAreRemovedAgain) {
  std::string deep;
  // 300 levels plus "leaf.txt" give a path of 608 characters, which is accepted. Removing the
  // staging folder has to cope with the same depth.
  for (int i = 0; i < 300; ++i) deep += "d/";
  MakeZip(Zip(), {{deep + "leaf.txt", "leaf"}});
  auto staged = archives_.Unpack(Zip(), Target());
  ASSERT_TRUE(staged);
  EXPECT_EQ(ReadAll(staged->folder() / (deep + "leaf.txt")), "leaf");
  staged->Reject();
  EXPECT_EQ(ReadAll(Target() / "Version.json"), R"({"Version": 2})");
  // What remains is the target folder, its Version.json and the file "x".
  EXPECT_EQ(Snapshot(data_.path() / "AssetBundles").size(), 3u);
}

TEST_F(Archives, LimitsOnEntriesAndSizeAreKept) {
  std::vector<ZipEntry> many;
  for (int i = 0; i < 30; ++i) many.push_back({"f" + std::to_string(i), "x"});
  MakeZip(Zip(), many);
  auto before = Snapshot(data_.path());
  dw::UnpackLimits limits;
  // The limit is inclusive: 30 entries are refused at 29 and accepted at 30.
  limits.maxEntries = 29;
  std::string error;
  EXPECT_FALSE(archives_.Unpack(Zip(), Target(), &error, limits));
  EXPECT_NE(error.find("entries"), std::string::npos) << error;
  limits.maxEntries = 30;
  // The result is a temporary, so the staging folder is removed by the end of the statement and
  // the final snapshot can still match.
  EXPECT_TRUE(archives_.Unpack(Zip(), Target(), &error, limits));

  // A small archive that unpacks big (highly compressible).
  MakeZip(Zip(), {{"big", std::string(4u << 20, 'z')}});
  EXPECT_LT(fs::file_size(Zip()), 64u * 1024);
  // Starts again from the defaults so that the entry limit set above plays no part.
  limits = dw::UnpackLimits{};
  limits.maxTotalBytes = 1u << 20;
  limits.maxRatio = 1e6;  // the size limit alone
  EXPECT_FALSE(archives_.Unpack(Zip(), Target(), &error, limits));
  EXPECT_NE(error.find("the archive unpacks to more than 1048576 bytes"), std::string::npos) << error;
  EXPECT_EQ(Snapshot(data_.path()), before);
}

TEST_F(Archives, AnArchivePackedPastTheRatioLimitIsRefusedWithinTheSizeLimit) {
  // 8 MiB of one byte packs into a few KiB: a zip bomb in small.
  MakeZip(Zip(), {{"Version.json", R"({"Version": 3})"}, {"bomb", std::string(8u << 20, '\0')}});
  // 8 MiB from less than 64 KiB is more than 128 times the packed size, so the default limit of
  // 100 is sure to be passed.
  ASSERT_LT(fs::file_size(Zip()), 64u * 1024);
  auto before = Snapshot(data_.path());
  std::string error;
  EXPECT_FALSE(archives_.Unpack(Zip(), Target(), &error));
  EXPECT_NE(error.find("entry \"bomb\" is refused: it unpacks"), std::string::npos) << error;
  EXPECT_NE(error.find("more than 100 times as many"), std::string::npos) << error;
  // Unpacking from memory is held to the same limit as unpacking from a file.
  EXPECT_FALSE(archives_.UnpackBytes(ReadAll(Zip()), Target(), &error));
  EXPECT_EQ(Snapshot(data_.path()), before);
  // The limit is the caller's or the service's.
  dw::UnpackLimits limits;
  limits.maxRatio = 1e5;
  EXPECT_TRUE(archives_.Unpack(Zip(), Target(), &error, limits)) << error;
  // The limit of 20 is given to the constructor and applies because this call passes no limits of
  // its own.
  EXPECT_FALSE(dw::ZipArchives(20).Unpack(Zip(), Target(), &error));

  // Many small entries, each below the free size, still add up to a bomb.
  std::vector<ZipEntry> many;
  // Together 40 times 512 KiB, or 20 MiB. The message now speaks of the archive and not of an
  // entry, since the sum is what passes the limit.
  for (int i = 0; i < 40; ++i) many.push_back({"part" + std::to_string(i), std::string(512u << 10, '\0')});
  MakeZip(Zip(), many);
  EXPECT_FALSE(archives_.Unpack(Zip(), Target(), &error));
  EXPECT_NE(error.find("the archive unpacks"), std::string::npos) << error;

  // Small archives are not held to the ratio.
  MakeZip(Zip(), {{"zeros", std::string(200u << 10, '\0')}});
  // 200 KiB of zeros pack very tightly too, but stay below the size from which the ratio is
  // checked.
  EXPECT_TRUE(archives_.Unpack(Zip(), Target(), &error)) << error;
}

TEST_F(Archives, DamagedArchivesAreErrorsAtEveryLength) {
  MakeZip(Zip(), {{"Version.json", R"({"Version": 3})"}, {"a/b.txt", std::string(5000, 'q')}});
  std::string good = ReadAll(Zip());
  auto before = Snapshot(data_.path());
  // Tries each length from nothing to one byte short. A zip's closing record lies at the very end
  // of the file, so each cut damages it.
  for (size_t n = 0; n < good.size(); ++n) {
    std::string error;
    EXPECT_FALSE(archives_.UnpackBytes(std::string_view(good).substr(0, n), Target(), &error)) << n;
    EXPECT_FALSE(error.empty());
  }
  // Flipped bytes in the compressed data fail the checksum.
  std::string flipped = good;
  flipped[good.size() / 3] ^= 0x55;
  std::string error;
  auto staged = archives_.UnpackBytes(flipped, Target(), &error);
  // The outcome itself is not asserted. A result that was staged is rejected, so that the
  // comparison covers both outcomes.
  if (staged) staged->Reject();
  EXPECT_EQ(Snapshot(data_.path()), before);
  EXPECT_FALSE(archives_.UnpackBytes("not a zip at all", Target(), &error));
  // Leaves a file of zero bytes, as the stream is closed at the end of the statement.
  std::ofstream(scratch_.path() / "empty.zip").flush();
  EXPECT_FALSE(archives_.Unpack(scratch_.path() / "empty.zip", Target(), &error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
  EXPECT_FALSE(archives_.Unpack(scratch_.path() / "missing.zip", Target(), &error));
  // The message has to name the file that could not be read.
  EXPECT_NE(error.find("missing.zip"), std::string::npos);
}

namespace {

class AreaArchives : public dwtest::EngineFixture {
 protected:
  // An area's archive as the content servers hold it: its folder of the content, packed.
  static std::vector<ZipEntry> AreaEntries(int area) {
    std::vector<ZipEntry> out;
    const fs::path root = dw::BuiltContentDir() / "areas" / std::to_string(area);
    // Regular files alone are packed; their folders follow from the relative paths.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it)
      if (it->is_regular_file()) out.push_back({fs::relative(it->path(), root).string(), ReadAll(it->path())});
    return out;
  }
};

TEST_F(AreaArchives, TheGamesOwnAreaArchivesPackFarBelowTheRatioLimit) {
  auto& platform = engine().Module<dw::PlatformModule>();
  const double limit = platform.settings().GetDouble(dw::PlatformModule::kArchiveRatioSetting);
  EXPECT_EQ(limit, 100);
  // The limit is not part of the general archive interface, so the concrete type is needed to read
  // it.
  auto* archives = dynamic_cast<dw::ZipArchives*>(&platform.archives());
  ASSERT_NE(archives, nullptr);
  EXPECT_EQ(archives->maxRatio(), limit);
  dwtest::TempDir scratch;
  for (int area : {5, 6, 7}) {
    SCOPED_TRACE(area);
    std::vector<ZipEntry> entries = AreaEntries(area);
    ASSERT_FALSE(entries.empty());
    uint64_t unpacked = 0;
    for (const ZipEntry& e : entries) unpacked += e.data.size();
    const fs::path zip = scratch.path() / ("area" + std::to_string(area) + ".zip");
    MakeZip(zip, entries);
    const double ratio = static_cast<double>(unpacked) / static_cast<double>(fs::file_size(zip));
    // Asks for a tenfold margin: with a limit of 100 the archive may unpack to less than 10 times
    // its packed size.
    EXPECT_LT(ratio * 10, limit) << "ratio " << ratio;
    // Held to the limit even though it is small.
    dw::UnpackLimits strict;
    // With no free size the ratio applies from the first byte.
    strict.ratioFreeBytes = 0;
    std::string error;
    auto staged = platform.archives().Unpack(zip, scratch.path() / ("DishwoldLoc" + std::to_string(area)), &error,
                                             strict);
    ASSERT_TRUE(staged) << error;
    EXPECT_EQ(staged->fileCount(), entries.size());
    EXPECT_TRUE(staged->Accept(&error)) << error;
  }
}

TEST_F(AreaArchives, TheRatioLimitIsASettingOfTheDataFolder) {
  // Written before the platform module is first asked for, as the ratio is read from the settings
  // when the service is set up.
  std::ofstream(dataDir() / dw::BuildSettings::kOverrideFile) << R"({"archive.maxCompressionRatio": 3})";
  auto* archives = dynamic_cast<dw::ZipArchives*>(&engine().Module<dw::PlatformModule>().archives());
  ASSERT_NE(archives, nullptr);
  EXPECT_EQ(archives->maxRatio(), 3);
}

TEST_F(AreaArchives, ARatioSettingBelowOneIsRefused) {
  std::ofstream(dataDir() / dw::BuildSettings::kOverrideFile) << R"({"archive.maxCompressionRatio": 0})";
  auto* archives = dynamic_cast<dw::ZipArchives*>(&engine().Module<dw::PlatformModule>().archives());
  ASSERT_NE(archives, nullptr);
  // A refused value falls back to the built-in default and is reported in the log, rather than
  // leaving a limit of 0 that would refuse nearly everything.
  EXPECT_EQ(archives->maxRatio(), dw::ZipArchives::kDefaultMaxRatio);
  EXPECT_TRUE(log().Contains("archive.maxCompressionRatio must be 1 or more")) << log().Dump();
}

}  // namespace
