#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace dw {

// Storage for secrets (access tokens): kept apart from the plain preferences,
// written through at once, and never logged.
class ProtectedStorage {
 public:
  virtual ~ProtectedStorage() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual bool Set(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual bool Delete(const std::string& key) = 0;
  virtual bool DeleteAll() = 0;
};

// The desktop form: one JSON file readable and writable by its owner only.
// A desktop has no key store, so the values are not encrypted; the file's
// permissions are what keep other users out. A file whose permissions let
// others read it is tightened; a damaged file is set aside.
class FileProtectedStorage : public ProtectedStorage {
 public:
  // An empty path keeps the values in memory only.
  explicit FileProtectedStorage(std::filesystem::path file);

  std::optional<std::string> Get(const std::string& key) const override;
  bool Set(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  bool Delete(const std::string& key) override;
  bool DeleteAll() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();
  bool Write();

  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace dw
