/*
 * Derives a path from the process id and a running counter, writes the bytes there in binary mode,
 * and hands the path out until the destructor deletes the file.
 */
#pragma once
// A file with the given bytes in the temporary folder, removed again when
// the object goes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace Orva::Test {

class ScratchFile {
public:
    explicit ScratchFile(const std::vector<std::uint8_t>& bytes, const std::string& suffix = ".png") {
        // Test processes running side by side differ in the id, objects within one in the counter:
        // process 70 gets orva-scratch-70-0.png, then orva-scratch-70-1.png.
        path_ = (std::filesystem::temp_directory_path() /
                 ("orva-scratch-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + suffix))
                    .string();
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (f) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
    ~ScratchFile() {
        std::error_code ec;
        // The error_code overload reports failure through ec, so nothing is thrown from the
        // destructor.
        std::filesystem::remove(path_, ec);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::string path_;
};

}  // namespace Orva::Test
