// Locale switching for tests: the module follows the process locale and
// never sets it, so each test that needs one sets it and restores it.
#ifndef TNLANG_TESTS_SCOPED_LOCALE_HPP
#define TNLANG_TESTS_SCOPED_LOCALE_HPP

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace tnlang::testing {

// Sets the whole locale for its lifetime.  A locale from a private
// directory is loaded with LOCPATH set only for the call that loads it.
class ScopedLocale {
public:
    explicit ScopedLocale(const std::string& name, const std::string& locpath = {})
        : saved_(std::setlocale(LC_ALL, nullptr))
    {
        std::optional<std::string> saved_locpath;
        if (!locpath.empty()) {
            if (const char* old = std::getenv("LOCPATH"))
                saved_locpath = old;
            setenv("LOCPATH", locpath.c_str(), 1);
        }
        active_ = std::setlocale(LC_ALL, name.c_str()) != nullptr;
        if (!locpath.empty()) {
            if (saved_locpath)
                setenv("LOCPATH", saved_locpath->c_str(), 1);
            else
                unsetenv("LOCPATH");
        }
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }

    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};

struct TestLocale {
    std::string name;
    std::string locpath;
};

// A single-byte ISO-8859-1 locale whose narrow isupper() accepts 0xC9, built
// once per test run with localedef into a temporary directory.  When it
// cannot be built, why_unavailable() says why.
class Latin1Locale {
public:
    static const Latin1Locale& get()
    {
        static const Latin1Locale instance;
        return instance;
    }

    bool available() const { return why_unavailable_.empty(); }
    const std::string& why_unavailable() const { return why_unavailable_; }
    TestLocale locale() const { return {"fr_FR.ISO-8859-1", directory_}; }

    ~Latin1Locale()
    {
        if (!directory_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(directory_, ignored);
        }
    }

private:
    Latin1Locale()
    {
        namespace fs = std::filesystem;
        std::error_code error;
        if (!fs::exists("/usr/share/i18n/locales/fr_FR", error) ||
            !fs::exists("/usr/share/i18n/charmaps/ISO-8859-1.gz", error)) {
            why_unavailable_ = "the fr_FR locale source or the ISO-8859-1 charmap is not installed";
            return;
        }
        std::string pattern = (fs::temp_directory_path(error) / "tnlang-locale-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            why_unavailable_ = "no temporary directory for localedef";
            return;
        }
        directory_ = pattern;
        const std::string command = "localedef -i fr_FR -f ISO-8859-1 '" + directory_ +
                                    "/fr_FR.ISO-8859-1' >/dev/null 2>&1";
        // localedef may report warnings through its exit status; whether the
        // locale loads and behaves is what counts.
        [[maybe_unused]] const int ignored = std::system(command.c_str());
        const ScopedLocale probe(locale().name, locale().locpath);
        if (!probe.active())
            why_unavailable_ = "localedef could not build fr_FR.ISO-8859-1";
        else if (!std::isupper(0xC9))
            why_unavailable_ = "the built Latin-1 locale does not take 0xC9 as upper case";
    }

    std::string directory_;
    std::string why_unavailable_;
};

// The locales in which locale-independent results must not change: the
// default, UTF-8 and, when it can be built, Latin-1.
inline std::vector<TestLocale> test_locales()
{
    std::vector<TestLocale> locales{{"C", {}}, {"C.UTF-8", {}}};
    if (Latin1Locale::get().available())
        locales.push_back(Latin1Locale::get().locale());
    return locales;
}

// Runs check once in each of test_locales(), restoring the locale after each.
template <class Check> void for_each_test_locale(Check check)
{
    for (const TestLocale& locale : test_locales()) {
        const ScopedLocale scoped(locale.name, locale.locpath);
        ASSERT_TRUE(scoped.active()) << "cannot set locale " << locale.name;
        SCOPED_TRACE("locale " + locale.name);
        check();
    }
}

} // namespace tnlang::testing

#endif
