/*
 * Checks how saves are encrypted, put on disk and read back, using real files in the fixture's
 * persistent folder. LocalSaveData encrypts the content, fills a temporary file beside the target
 * and renames it into place, so an interrupted save leaves the previous file. A stored file is 16
 * bytes of salt and 16 of IV, with some bytes exchanged between them, followed by AES-CBC
 * ciphertext; the key is derived from LocalSaveData::Name() and the salt. Loading tells three
 * outcomes apart: content, no file, and an unreadable file. Many tests alter the files between a
 * save and a load, so the order of their steps matters.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/CryptoUtil.h"
#include "data/LocalSaveData.h"
#include "engine/crypto/Crypto.h"
#include "engine/testing/EngineFixture.h"
#include "util/Settings.h"

namespace fs = std::filesystem;
using Vantor::CryptoUtil;
using Vantor::LocalSaveData;
using Vantor::LocalSaveDataFileName;
using Vantor::SaveFileError;
using Key = LocalSaveDataFileName::Key;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A file that cannot be opened gives an empty vector, because the stream iterator is then at its
// end from the start.
Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream is a temporary that closes at the end of the statement, so the bytes have been handed
// to the system when the function returns.
void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The usual mask while it lives, so that the modes seen are the ones the code asks for.
class UsualUmask {
 public:
  // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
  // whole process and would otherwise carry over into later tests.
  UsualUmask() : previous_(umask(022)) {}
  ~UsualUmask() { umask(previous_); }

 private:
  mode_t previous_;
};

// lstat looks at the path itself and does not follow a link. The mask 07777 strips the file type
// and keeps the permission bits.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Gives the tests the paths of a key's save file and of its temporary file, both directly in the
// persistent folder.
class SaveFiles : public engine::testing::EngineFixture {
 protected:
  std::string PathOf(Key key) const { return persistentPath() + "/" + LocalSaveDataFileName::GetGeneralFileName(key); }
  std::string TmpOf(Key key) const {
    return persistentPath() + "/" + LocalSaveDataFileName::GetTmpFileName(LocalSaveDataFileName::GetGeneralFileName(key));
  }
  // A failed load is recorded as a test failure and returned as "<error>", so it can't be mistaken
  // for the empty text that an absent file gives.
  std::string LoadText(Key key) {
    auto text = LocalSaveData::LoadAsString(key);
    EXPECT_TRUE(text) << text.error().message;
    return text ? *text : std::string("<error>");
  }
};

}  // namespace

TEST_F(SaveFiles, NamesAndPlaces) {
  EXPECT_EQ(LocalSaveDataFileName::GetGeneralFileName(Key::UserData), "ffac_1");
  EXPECT_EQ(LocalSaveDataFileName::GetGeneralFileName(Key::UserAssetBundleData), "ffac_2");
  EXPECT_EQ(LocalSaveDataFileName::GetGeneralFileName(Key::DataTableZipFile), "ffac_3");
  EXPECT_EQ(LocalSaveDataFileName::GetTmpFileName("ffac_1"), "ffac_1_dFYkh");
  EXPECT_EQ(fs::path(LocalSaveDataFileName::ExternalAssetPath()), fs::path(persistentPath()) / "EESBNA");

  ASSERT_TRUE(LocalSaveData::Save(std::string_view("{\"open_id\":\"a\"}"), Key::UserData));
  ASSERT_TRUE(LocalSaveData::Save(Bytes{1, 2, 3}, Key::DataTableZipFile));
  EXPECT_TRUE(fs::is_regular_file(PathOf(Key::UserData)));
  EXPECT_TRUE(fs::is_regular_file(PathOf(Key::DataTableZipFile)));
  EXPECT_FALSE(fs::exists(TmpOf(Key::UserData)));
  EXPECT_EQ(LoadText(Key::UserData), "{\"open_id\":\"a\"}");
  // Two layers are unwrapped: the outer result says whether reading worked, the inner optional
  // whether there was a file.
  EXPECT_EQ(**LocalSaveData::LoadAsByteArray(Key::DataTableZipFile), (Bytes{1, 2, 3}));
}

TEST_F(SaveFiles, ContainerSizesAndFreshSaltEachTime) {
  // The size is 32 bytes of salt and IV plus the padded ciphertext. Padding adds 1 to 16 bytes, so
  // a full block gains a whole extra one: 15 bytes become 16 and the file 48, while 16 become 32
  // and the file 64. For 1000 it is 1008 + 32 = 1040.
  for (auto [n, size] : {std::pair{1, 48}, {15, 48}, {16, 64}, {31, 64}, {32, 80}, {1000, 1040}}) {
    ASSERT_TRUE(LocalSaveData::Save(Bytes(static_cast<std::size_t>(n), 0x5a), Key::UserAssetBundleData));
    EXPECT_EQ(fs::file_size(PathOf(Key::UserAssetBundleData)), static_cast<std::uintmax_t>(size)) << n;
  }
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("same"), Key::UserData));
  Bytes first = ReadFile(PathOf(Key::UserData));
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("same"), Key::UserData));
  Bytes second = ReadFile(PathOf(Key::UserData));
  EXPECT_NE(first, second);
  // The first 16 bytes on disk are the salt with some IV bytes swapped in. Both are drawn anew for
  // each save, so this part differs even though content and password are the same.
  EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
  auto positions = LocalSaveData::SwapPositionList();
  for (const Bytes& file : {first, second}) {
    // Goes through CryptoUtil directly, showing that the file decrypts with nothing but the name,
    // the iteration count and the swap positions.
    auto content = CryptoUtil::Decrypt(file, LocalSaveData::Name(), LocalSaveData::IterationCount, positions);
    ASSERT_TRUE(content) << content.error();
    EXPECT_EQ(*content, Of("same"));
  }
}

TEST_F(SaveFiles, EmptyContentNeverErasesAStoredFile) {
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("kept"), Key::UserData));
  Bytes before = ReadFile(PathOf(Key::UserData));
  // Saving nothing reports success but writes nothing, in both overloads. A caller can't clear a
  // save this way and has to use Delete.
  EXPECT_TRUE(LocalSaveData::Save(std::string_view(""), Key::UserData));
  EXPECT_TRUE(LocalSaveData::Save(Bytes{}, Key::UserData));
  EXPECT_EQ(ReadFile(PathOf(Key::UserData)), before);
  EXPECT_EQ(LoadText(Key::UserData), "kept");

  // With no file there before, an empty save does not create one either.
  EXPECT_TRUE(LocalSaveData::Save(std::string_view(""), Key::UserAssetBundleData));
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserAssetBundleData));
}

TEST_F(SaveFiles, AbsentFilesAndDeletion) {
  auto bytes = LocalSaveData::LoadAsByteArray(Key::UserAssetBundleData);
  // An absent file is not an error: the result holds an empty optional, and LoadAsString turns
  // that into an empty text.
  ASSERT_TRUE(bytes);
  EXPECT_FALSE(bytes->has_value());
  EXPECT_EQ(LoadText(Key::UserAssetBundleData), "");
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserAssetBundleData));
  // Deleting what is not there counts as success.
  EXPECT_TRUE(LocalSaveData::Delete(Key::UserAssetBundleData));

  ASSERT_TRUE(LocalSaveData::Save(std::string_view("x"), Key::UserAssetBundleData));
  EXPECT_TRUE(LocalSaveData::Exist(Key::UserAssetBundleData));
  EXPECT_TRUE(LocalSaveData::Delete(Key::UserAssetBundleData));
  EXPECT_FALSE(LocalSaveData::Exist(Key::UserAssetBundleData));
  EXPECT_FALSE(LocalSaveData::LoadAsByteArray(Key::UserAssetBundleData)->has_value());
}

TEST_F(SaveFiles, SavesIntoAnyFolderCreatingIt) {
  std::string folder = persistentPath() + "/deep/er";
  // Neither "deep" nor "deep/er" exists yet; the save creates both. The file name is used as
  // given, without the key-to-name mapping.
  ASSERT_TRUE(LocalSaveData::Save(Of("payload"), "custom", folder));
  auto loaded = LocalSaveData::Load("custom", folder);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(**loaded, Of("payload"));
  EXPECT_FALSE(LocalSaveData::Load("other", folder)->has_value());
}

TEST_F(SaveFiles, UnreadableFilesAreReportedAndPutAsideNotLost) {
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("{\"open_id\":\"a\"}"), Key::UserData));
  // The 15 bytes of content make a 48-byte file, so the cuts below leave 10, 32 and 47 bytes.
  Bytes good = ReadFile(PathOf(Key::UserData));
  Bytes badPadding = good;
  badPadding.back() ^= 0x01;
  const std::vector<Bytes> damaged = {
      Bytes(good.begin(), good.begin() + 10),  // too short
      Bytes(good.begin(), good.begin() + 32),  // a header and no ciphertext
      Bytes(good.begin(), good.end() - 1),     // not whole blocks
      badPadding,
  };
  std::vector<std::string> asides;
  for (const Bytes& file : damaged) {
    WriteFile(PathOf(Key::UserData), file);

    // Load must run before LoadAsString in each round: it only reports the problem, while
    // LoadAsString also moves the file away, after which there is nothing left to read.
    auto raw = LocalSaveData::Load("ffac_1", persistentPath());
    ASSERT_FALSE(raw);
    EXPECT_EQ(raw.error().kind, SaveFileError::Kind::Unreadable);
    EXPECT_TRUE(LocalSaveData::Exist(Key::UserData)) << "the reading step alone moves nothing";

    auto text = LocalSaveData::LoadAsString(Key::UserData);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().kind, SaveFileError::Kind::Unreadable);
    EXPECT_FALSE(LocalSaveData::Exist(Key::UserData));
    ASSERT_FALSE(text.error().movedTo.empty());
    // Putting a file aside keeps its bytes exactly as they were, and movedTo tells the caller
    // where they went.
    EXPECT_EQ(ReadFile(text.error().movedTo), file);
    asides.push_back(fs::path(text.error().movedTo).filename().string());
  }
  // The first file gets the bare suffix and later ones count up from 2, so a file put aside
  // earlier is never overwritten.
  EXPECT_EQ(asides, (std::vector<std::string>{"ffac_1.unreadable", "ffac_1.unreadable.2", "ffac_1.unreadable.3",
                                              "ffac_1.unreadable.4"}));
  // Start-up then finds no file, and the first save does not touch what was put aside.
  EXPECT_EQ(LoadText(Key::UserData), "");
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("fresh"), Key::UserData));
  EXPECT_EQ(ReadFile(persistentPath() + "/ffac_1.unreadable"), damaged[0]);
}

namespace {

// A save file built from the layout with the salt and IV given, where a save draws them at random.
Bytes SaveFileWith(const Bytes& content, const Bytes& salt, const Bytes& iv) {
  // The key comes from the salt before any bytes are swapped, so this step works on the original
  // and the swap is applied to copies further down.
  auto key = engine::crypto::Pbkdf2HmacSha1(engine::crypto::AsBytes(LocalSaveData::Name()), salt,
                                            LocalSaveData::IterationCount, CryptoUtil::KeyByteSize);
  auto cipher = engine::crypto::Aes128CbcEncrypt(*key, iv, content);
  Bytes storedSalt = salt;
  Bytes storedIv = iv;
  // Exchanges salt and IV bytes at the listed positions, in place. A reader has to undo the swap
  // before deriving the key.
  CryptoUtil::Transform(storedSalt, storedIv, LocalSaveData::SwapPositionList());
  // The order on disk is fixed: salt, IV, ciphertext.
  Bytes file = storedSalt;
  file.insert(file.end(), storedIv.begin(), storedIv.end());
  file.insert(file.end(), cipher->begin(), cipher->end());
  return file;
}

}  // namespace

TEST_F(SaveFiles, FilesWrittenUnderOtherPasswordMaterialAreUnreadable) {
  // No checksum guards the content: a wrong key is caught by the padding, which it passes about
  // one time in 256. A fixed salt, IV and content decide the outcome; under the other material
  // this file's padding is bad.
  const Vantor::Settings written;
  Vantor::Settings other = written;
  // The pick mask goes into the password that Name() returns, so changing it changes the key of
  // every file.
  other.savePassword.pickMask ^= 0x1234;
  std::string password;
  {
    // The settings apply for the life of this object. The inner block ends it before the other
    // settings take over.
    Vantor::ScopedSettings scope(written);
    password = LocalSaveData::Name();
    WriteFile(PathOf(Key::UserData), SaveFileWith(Of("{\"a\":1}"), Bytes(16, 0x5a), Bytes(16, 0xa5)));
    // Proves first that the handmade file is valid under its own settings, so that the failure
    // below can only come from the changed password.
    auto loaded = LocalSaveData::Load("ffac_1", persistentPath());
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ(**loaded, Of("{\"a\":1}"));
  }
  Vantor::ScopedSettings scope(other);
  EXPECT_NE(LocalSaveData::Name(), password);
  auto raw = LocalSaveData::Load("ffac_1", persistentPath());
  ASSERT_FALSE(raw);
  EXPECT_EQ(raw.error().kind, SaveFileError::Kind::Unreadable);
}

TEST_F(SaveFiles, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("old"), Key::UserData));
  // A folder where the temporary file should go makes its creation fail, even for root.
  fs::create_directory(TmpOf(Key::UserData));
  auto saved = LocalSaveData::Save(std::string_view("new"), Key::UserData);
  ASSERT_FALSE(saved);
  // The error names the temporary file, the place where the save stopped. The real file had not
  // been touched by then, so "old" still loads.
  EXPECT_NE(saved.error().find("ffac_1_dFYkh"), std::string::npos) << saved.error();
  EXPECT_EQ(LoadText(Key::UserData), "old");
}

TEST_F(SaveFiles, ALeftoverTemporaryFileIsReplacedByTheNextSave) {
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("old"), Key::UserData));
  // A writer that stopped after completing the temporary file, before the rename.
  auto complete = CryptoUtil::Encrypt(Of("interrupted"), LocalSaveData::Name(), LocalSaveData::IterationCount,
                                      LocalSaveData::SwapPositionList());
  ASSERT_TRUE(complete);
  WriteFile(TmpOf(Key::UserData), *complete);
  // Loading never looks at the temporary file, even when that holds a complete and valid save.
  EXPECT_EQ(LoadText(Key::UserData), "old");
  // The next save replaces the leftover, and its rename removes the temporary name again.
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("next"), Key::UserData));
  EXPECT_FALSE(fs::exists(TmpOf(Key::UserData)));
  EXPECT_EQ(LoadText(Key::UserData), "next");
}

TEST_F(SaveFiles, TheTemporaryFileIsAlwaysAFreshPrivateFile) {
  UsualUmask mask;
  // A link planted where the temporary file goes, to a file elsewhere: nothing is written
  // through it, and it does not become the save file.
  engine::testing::TempDir elsewhere;
  const std::string victim = elsewhere.path() + "/victim";
  WriteFile(victim, Of("victim"));
  fs::create_symlink(victim, TmpOf(Key::UserData));
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("after a link"), Key::UserData));
  // Opening the temporary path for writing in the ordinary way would have followed the link and
  // overwritten this file.
  EXPECT_EQ(ReadFile(victim), Of("victim"));
  EXPECT_FALSE(fs::is_symlink(PathOf(Key::UserData)));
  // symlink_status examines the link itself. A plain exists() would follow it to the target and
  // say nothing about a link left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(TmpOf(Key::UserData))));
  EXPECT_EQ(LoadText(Key::UserData), "after a link");

  // A planted file that others may read does not lend the save file its mode.
  WriteFile(TmpOf(Key::UserData), Of("planted"));
  // The mode is set with chmod because the mask of 022 would have reduced a newly created file to
  // 0644.
  ASSERT_EQ(chmod(TmpOf(Key::UserData).c_str(), 0666), 0);
  ASSERT_TRUE(LocalSaveData::Save(std::string_view("after a file"), Key::UserData));
  EXPECT_EQ(ModeOf(PathOf(Key::UserData)), 0600u);
  EXPECT_EQ(LoadText(Key::UserData), "after a file");
}

TEST_F(SaveFiles, FoldersMadeForSavesArePrivate) {
  UsualUmask mask;
  ASSERT_TRUE(LocalSaveData::Save(Of("payload"), "custom", persistentPath() + "/deep/er"));
  // Each folder level that had to be created is private, not just the innermost one.
  EXPECT_EQ(ModeOf(persistentPath() + "/deep"), 0700u);
  EXPECT_EQ(ModeOf(persistentPath() + "/deep/er"), 0700u);
  EXPECT_EQ(ModeOf(persistentPath() + "/deep/er/custom"), 0600u);
}

TEST(SaveFolder, TheEngineMakesItsDataFolderPrivate) {
  UsualUmask mask;
  engine::testing::TempDir dir;
  engine::AppConfig config;
  // The folder does not exist yet; constructing the App creates it. The short block also ends the
  // App before the mode is read.
  config.persistentDataPath = dir.path() + "/vantor";
  { engine::App app(config); }
  EXPECT_EQ(ModeOf(config.persistentDataPath), 0700u);
}

TEST_F(SaveFiles, AWriterKilledWhileWritingLeavesTheOldSaveReadable) {
  // 48 MiB take long enough to write that the parent can catch the child in the middle.
  const Bytes payload(48u << 20, 0x42);
  // 32 bytes of salt and IV plus the padded ciphertext: 50331648 / 16 + 1 blocks of 16 bytes,
  // 50331696 in all.
  const std::uintmax_t fullSize = 32 + (payload.size() / 16 + 1) * 16;
  int killedMidWrite = 0;
  // Timing decides whether a kill lands in the middle, so up to five attempts are made, ending
  // with the first that does. Each begins by saving the old content again, which also replaces a
  // temporary file left by the attempt before.
  for (int attempt = 0; attempt < 5 && killedMidWrite == 0; ++attempt) {
    ASSERT_TRUE(LocalSaveData::Save(std::string_view("old content"), Key::DataTableZipFile));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto saved = LocalSaveData::Save(payload, Key::DataTableZipFile);
      // _exit ends the child without running destructors or exit handlers, so it can't tear down
      // the fixture it shares with the parent.
      _exit(saved ? 0 : 1);
    }
    // Wait for the temporary file to start filling, then kill the writer at once.
    struct stat st {};
    bool seen = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      if (stat(TmpOf(Key::DataTableZipFile).c_str(), &st) == 0 && st.st_size > 0) {
        kill(child, SIGKILL);
        seen = true;
        break;
      }
      // The child may finish before it is ever seen writing. It has then been reaped here, the
      // waitpid below fails, status stays 0, and the attempt is dropped.
      if (waitpid(child, nullptr, WNOHANG) == child) break;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!seen || !WIFSIGNALED(status)) continue;

    // On a loaded machine the writer may have finished before the signal landed; either way
    // the save file is whole: the old content or the new one, never a mixture.
    auto loaded = LocalSaveData::LoadAsByteArray(Key::DataTableZipFile);
    ASSERT_TRUE(loaded) << loaded.error().message;
    ASSERT_TRUE(loaded->has_value());
    const bool old = **loaded == Of("old content");
    EXPECT_TRUE(old || **loaded == payload);
    // Counts only if the old content is still in place and the temporary file, when last looked
    // at, was shorter than a finished one. Otherwise the kill may have come after the writing was
    // done.
    if (old && static_cast<std::uintmax_t>(st.st_size) < fullSize) ++killedMidWrite;
  }
  EXPECT_GT(killedMidWrite, 0) << "the writer was never caught in the middle of writing";

  ASSERT_TRUE(LocalSaveData::Save(std::string_view("after"), Key::DataTableZipFile));
  EXPECT_FALSE(fs::exists(TmpOf(Key::DataTableZipFile)));
  EXPECT_EQ(LoadText(Key::DataTableZipFile), "after");
}

// Decrypts a save file with Python's PBKDF2 and the openssl tool, from the layout and the
// settings' constants alone.
TEST_F(SaveFiles, AnIndependentProgramReadsTheFile) {
  const std::string content = "{\"open_id\":\"\xe3\x81\x82\",\"password\":\"p\"}";
  ASSERT_TRUE(LocalSaveData::Save(std::string_view(content), Key::UserData));
  const auto& settings = Vantor::Settings::Current();
  const std::string script = persistentPath() + "/decrypt.py";
  // Python integers do not wrap, so "& M" cuts the products to 64 bits as unsigned arithmetic
  // does. The script shuffles the 62-character table from the end, picks the 16 characters of the
  // password, swaps the salt and IV bytes back, and only then derives the key with 30 rounds.
  // Changing the shuffle order, the round count or the file layout breaks it.
  std::ofstream(script) << R"PY(
import hashlib, subprocess, sys
table, mult, shuffle, pick, positions, path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5], sys.argv[6]
M = (1 << 64) - 1
t = list(table)
for i in range(61, 0, -1):
    j = (((ord(t[i]) * mult) & M) ^ shuffle) % (i + 1)
    t[i], t[j] = t[j], t[i]
name = ''.join(t[(((ord(t[i]) * mult) & M) ^ pick) % 62] for i in range(16))
data = open(path, 'rb').read()
salt, iv = bytearray(data[:16]), bytearray(data[16:32])
for p in map(int, positions.split(',')):
    salt[p], iv[p] = iv[p], salt[p]
key = hashlib.pbkdf2_hmac('sha1', name.encode('utf-8'), bytes(salt), 30, 16)
out = subprocess.run(['openssl', 'enc', '-d', '-aes-128-cbc', '-K', key.hex(), '-iv', bytes(iv).hex()],
                     input=data[32:], capture_output=True, check=True).stdout
sys.stdout.buffer.write(out)
)PY";
  std::string positions;
  for (int p : settings.saveSwapPositions) positions += (positions.empty() ? "" : ",") + std::to_string(p);
  // The arguments must follow the order in which the script unpacks sys.argv. The table and the
  // paths stand in single quotes, so they must not contain one.
  std::string command = "python3 '" + script + "' '" + settings.savePassword.table + "' " +
                        std::to_string(settings.savePassword.multiplier) + " " +
                        std::to_string(settings.savePassword.shuffleMask) + " " +
                        std::to_string(settings.savePassword.pickMask) + " " + positions + " '" + PathOf(Key::UserData) +
                        "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[512];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // The exit status is checked as well as the text: check=True makes the script fail when openssl
  // does.
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, content);
}
