// Fuzzes the gencat message-source reader and the catalogue check on what
// it reads, as msggen runs them, on any bytes.
//
// Input: the bytes of a message source.
//
// Checked on every input: nothing read or written outside a bound
// (AddressSanitizer), no undefined behaviour, every problem reported with
// the source's name; and for a source read without a problem, the round
// trip: the texts written back as a message source (as tnlang export
// writes one) read again to the same labels and bytes without a problem.
#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "catalog/check/catalog_check.hpp"
#include "catalog/formats/contract.hpp"
#include "catalog/formats/message_source.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace tnlang::tools::catalog;
using tnlang::fuzz::check;

const std::string name = "fuzz.msg";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    std::ostringstream reports;
    Diagnostics diagnostics(reports, 1000);
    const auto messages = parse_message_source(source, name, diagnostics);
    const bool read_cleanly = diagnostics.count() == 0;
    static const Contract no_directives;
    report_problems(check_catalog(placed_texts(messages), no_directives, Coverage::excerpt), name,
                    diagnostics);
    diagnostics.finish();
    check(diagnostics.count() == 0 || reports.str().rfind(name + ":", 0) == 0,
          "every report names the source");
    if (!read_cleanly)
        return 0;

    // The first text of each label, as the export writes a catalogue.
    std::map<long, std::string_view> texts;
    for (const auto& m : messages)
        texts.emplace(m.label, m.text);
    std::ostringstream written;
    write_message_source(texts, written, "written by the fuzzer");
    std::ostringstream again_reports;
    Diagnostics again(again_reports);
    const auto read_back = parse_message_source(written.str(), name, again);
    check(again.count() == 0, "a written source reads without a problem");
    check(read_back.size() == texts.size(), "a written source gives back every text");
    for (const auto& m : read_back)
        check(texts.count(m.label) == 1 && texts.at(m.label) == m.text,
              "a written source gives back each text's bytes");
    return 0;
}
