// A fresh, empty folder for one test under the system's temporary folder,
// removed with all it holds when the test is done with it.
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

class ScratchFolder {
public:
    // `<temporary folder>/<name>-XXXXXX`, a name no other folder has. Throws
    // std::runtime_error, which fails the test, when it cannot be made.
    explicit ScratchFolder(const std::string& name);
    // Removes it, read-only folders inside it included.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Removes what it holds, keeping the folder.
    void clear() const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
