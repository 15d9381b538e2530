// tnlang_place_module_dir: run when tnlang is installed, writes the install
// prefix's library folder into the installed executable as the one folder
// where it looks for its default module.
//
//   tnlang_place_module_dir EXECUTABLE FOLDER
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "tnlang/module/module_dir.hpp"

namespace {

using namespace tnlang::cli;

int refuse(const std::string& what)
{
    std::cerr << "tnlang_place_module_dir: " << what << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return refuse("usage: tnlang_place_module_dir EXECUTABLE FOLDER");
    const std::string path = argv[1];
    const std::string folder = argv[2];
    if (folder.empty() || folder.front() != '/')
        return refuse("the module folder must be an absolute path, not \"" + folder + "\"");
    if (folder.size() >= module_dir_size)
        return refuse("the module folder is longer than the " +
                      std::to_string(module_dir_size - 1) + " bytes that tnlang holds");

    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        return refuse(path + ": cannot be opened for writing");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    // The marker field whole, its NUL padding included, so that a marker
    // text elsewhere in the file does not match.
    std::string field(TNLANG_MODULE_DIR_MARKER);
    field.resize(module_dir_marker_size, '\0');
    const std::size_t at = bytes.find(field);
    if (at == std::string::npos || bytes.size() - at < sizeof(ModuleDirSlot))
        return refuse(path + ": holds no module folder to write: is it tnlang?");
    if (bytes.find(field, at + 1) != std::string::npos)
        return refuse(path + ": holds more than one module folder");

    std::string written = folder;
    written.resize(module_dir_size, '\0');
    file.clear();
    file.seekp(static_cast<std::streamoff>(at + module_dir_marker_size));
    file.write(written.data(), static_cast<std::streamsize>(written.size()));
    file.close();
    if (!file)
        return refuse(path + ": cannot be written");
    return 0;
}
