// A file in the test's working directory, removed at the end.
#ifndef TNLANG_TESTS_TEMPORARY_FILE_HPP
#define TNLANG_TESTS_TEMPORARY_FILE_HPP

#include <cstdio>
#include <fstream>
#include <string>

// Writes bytes to path_ through a temporary stream that is closed before the constructor returns,
// and removes the path on destruction; copying is deleted because a copy's destructor would remove
// the file early.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& bytes) : path_(name)
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

#endif
