// mkdtemp for a name of its own; on the way out every folder inside is made
// writable again first, since a test may have taken that away.
#include "tests/support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace test_support {

ScratchFolder::ScratchFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder " + pattern + ": " + std::strerror(errno));
    path_ = buffer.data();
}

void ScratchFolder::clear() const {
    std::error_code walking, ignored;
    std::vector<fs::path> inside;
    // Each folder is made writable as it is met, before the walk enters it.
    for (fs::recursive_directory_iterator it(path_, walking), end; !walking && it != end; it.increment(walking)) {
        if (it.depth() == 0) inside.push_back(it->path());
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    for (const fs::path& entry : inside) fs::remove_all(entry, ignored);
}

ScratchFolder::~ScratchFolder() {
    clear();
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace test_support
