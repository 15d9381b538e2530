// Fuzzes the PO reader and tnlang import, which holds every entry to the
// catalogue's label and text rules, on any bytes.
//
// Input: the bytes of a PO file.  import reads a file by its name, so the
// bytes are handed to it as a memory file, /proc/self/fd/N.
//
// Checked on every input: nothing read or written outside a bound
// (AddressSanitizer), no undefined behaviour; the reader's lines inside the
// file; import either refuses with problems and writes nothing, or writes
// a message source that reads without a problem and that the whole
// catalogue check under the host's contract accepts, as the build will.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "catalog/check/catalog_check.hpp"
#include "catalog/formats/message_source.hpp"
#include "catalog/formats/po_reader.hpp"
#include "fuzz_input.hpp"
#include "tnlang/commands/import.hpp"
#include "tnlang/module/compiled_contract.hpp"

namespace {

using namespace tnlang::tools::catalog;
using tnlang::fuzz::check;

void check_reader(std::string_view bytes)
{
    const PoFile file = read_po(bytes);
    const int lines = 1 + static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    for (const auto& entry : file.entries) {
        check(entry.line >= 1 && entry.line <= lines, "an entry's line is in the file");
        check(entry.first_line <= entry.line && entry.line <= entry.last_line,
              "an entry's keyword stands among its lines");
    }
    for (const auto& problem : file.problems)
        check(problem.line >= 0 && problem.line <= lines, "a problem's line is in the file");
    check(!file.not_utf8 || file.problems.empty(), "an encoding problem stands alone");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_reader(bytes);

    const int fd = memfd_create("fuzz.po", MFD_CLOEXEC);
    check(fd >= 0, "a memory file for the input");
    check(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
          "the input written to the memory file");
    std::ostringstream out, errors;
    const int status = tnlang::cli::import_po("/proc/self/fd/" + std::to_string(fd), out, errors);
    close(fd);
    if (status != 0) {
        check(out.str().empty(), "a refused import writes nothing");
        check(!errors.str().empty(), "a refused import says why");
        return 0;
    }
    std::ostringstream reports;
    Diagnostics diagnostics(reports);
    const auto messages = parse_message_source(out.str(), "imported.msg", diagnostics);
    check(diagnostics.count() == 0, "an imported source reads without a problem");
    check(check_catalog(placed_texts(messages), tnlang::cli::compiled_contract()).empty(),
          "the build accepts an imported source");
    return 0;
}
