// Loading a module as tnlang does: the bytes checked are the bytes loaded,
// whatever happens to the file afterwards; a module that others could
// change is refused; every message names the module as it was given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <cstdint>
#include <grp.h>
#include <optional>
#include <iostream>
#include <random>
#include <filesystem>
#include <fstream>
#include <string>

#include "elf_image.hpp"
#include "tnlang/errors.hpp"
#include "tnlang/module/catalog.hpp"
#include "tnlang/module/module_loader.hpp"

namespace {

using tnlang::cli::Failure;
using tnlang::cli::Module;
using tnlang::testing::ElfImage;
namespace fs = std::filesystem;

// A folder of the test's own below the temporary folder, removed at the end.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = ::testing::TempDir() + "module_loading_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
        module_ = folder_ + "/libtnlangJP.so.1";
        fs::copy_file(TNLANG_TEST_MODULE, module_);
        ASSERT_EQ(chmod(module_.c_str(), 0644), 0);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // What loading path says: nothing when it loads, else the failure.
    static std::string failure_of(const std::string& path)
    {
        try {
            const Module module(path);
            return "";
        } catch (const Failure& e) {
            return e.what();
        }
    }

    std::string folder_;
    std::string module_;
};

TEST_F(ModuleLoading, KeepsWhatItCheckedWhenTheFileChangesAfterwards)
{
    const Module module(module_);
    // Cut to nothing and written over: a module mapped from the file would
    // lose its pages now, and the next read of a text would die of SIGBUS.
    { std::ofstream(module_, std::ios::trunc) << "no module any more"; }
    const auto catalog = tnlang::cli::read_catalog(module);
    EXPECT_GT(catalog.texts.size(), 1000u);
    EXPECT_TRUE(catalog.text_of(130).has_value());
}

TEST_F(ModuleLoading, RefusesAModuleThatOthersCouldChange)
{
    const std::string anyone = "is world-writable: anyone may change the code it would run";
    const std::string open_folder =
        "stands in " + folder_ + ", which is world-writable without the sticky bit";
    struct Row {
        const char* what;
        mode_t file, folder;
        std::string refusal; // empty: it loads
    };
    const Row rows[] = {
        {"world-writable, in a world-writable folder", 0666, 0777, anyone},
        {"world-writable", 0666, 0755, anyone},
        {"in a world-writable folder", 0644, 0777, open_folder},
        {"in a world-writable folder with the sticky bit", 0644, 01777, ""},
        {"after chmod o-w on both", 0664, 0775, ""},
        {"read-only", 0444, 0555, ""},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(chmod(module_.c_str(), row.file), 0);
        ASSERT_EQ(chmod(folder_.c_str(), row.folder), 0);
        const std::string failure = failure_of(module_);
        if (row.refusal.empty())
            EXPECT_EQ(failure, "") << row.what;
        else
            EXPECT_EQ(failure.find("cannot load the module: " + module_ + " " + row.refusal), 0u)
                << row.what << ": " << failure;
    }
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
}

TEST_F(ModuleLoading, WarnsOfAGroupWritableModule)
{
    ASSERT_EQ(chmod(module_.c_str(), 0664), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(failure_of(module_), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tnlang: warning: the module " + module_ +
                  " is group-writable: its group may change the code it runs\n");
}

TEST_F(ModuleLoading, RefusesAModuleOfAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    ASSERT_EQ(chown(module_.c_str(), 65534, 65534), 0);
    const std::string failure = failure_of(module_);
    EXPECT_NE(failure.find(module_ + " belongs to user 65534"), std::string::npos) << failure;
    EXPECT_NE(failure.find("who is neither root nor you"), std::string::npos) << failure;
}

TEST_F(ModuleLoading, NamesTheLinkAndTheFileItLeadsTo)
{
    const std::string link = folder_ + "/libtnlangXX.so.1";
    fs::create_symlink(module_, link);
    ASSERT_EQ(chmod(module_.c_str(), 0666), 0);
    EXPECT_EQ(failure_of(link).find("cannot load the module: " + link + " (which resolves to " +
                                    module_ + ") is world-writable"),
              0u)
        << failure_of(link);
    // The folder of the link counts as well as the folder of the file.
    ASSERT_EQ(chmod(module_.c_str(), 0644), 0);
    const std::string open_folder = folder_ + "/open";
    fs::create_directory(open_folder);
    ASSERT_EQ(chmod(open_folder.c_str(), 0777), 0);
    fs::create_symlink(module_, open_folder + "/libtnlangJP.so.1");
    EXPECT_NE(failure_of(open_folder + "/libtnlangJP.so.1").find("stands in " + open_folder + ","),
              std::string::npos);
    EXPECT_EQ(failure_of(link), "");
}

TEST_F(ModuleLoading, NamesTheModuleNotTheCopy)
{
    ElfImage image = ElfImage::read(module_);
    image.dynamic_outside_loads();
    image.write(module_);
    EXPECT_EQ(failure_of(module_),
              "cannot load the module: " + module_ +
                  " is corrupt: it has its dynamic section (PT_DYNAMIC) outside every loaded "
                  "segment (PT_LOAD)");
    // The loader's own words, with the module's name for the copy's.
    const std::string undefined = failure_of(TNLANG_TEST_UNDEFINED_MODULE);
    EXPECT_EQ(undefined.find("cannot load the module: " + std::string(TNLANG_TEST_UNDEFINED_MODULE) +
                             ": undefined symbol: tnlang_fake_nowhere"),
              0u)
        << undefined;
    EXPECT_EQ(undefined.find("/proc/self/fd"), std::string::npos) << undefined;
}

TEST_F(ModuleLoading, LoadsOneModuleAfterAnother)
{
    // The loader knows a loaded object by the name it was opened with; a
    // second module must not be taken for the first one.
    const Module first(module_);
    const Module second(TNLANG_TEST_MODULE);
    EXPECT_NE(first.records(), second.records());
}

// Each table the loader trusts, damaged in one field: the loader would
// fault, stop on an assertion or write anywhere; tnlang reports it in one
// line and lives on.
TEST_F(ModuleLoading, ReportsAModuleThatTheLoaderFailsOn)
{
    const std::string damaged = "cannot load the module: " + module_ + " is damaged: the loader failed on it (";
    struct Row {
        const char* what;
        std::function<void(ElfImage&)> edit;
    };
    const Row rows[] = {
        {"hash table outside every segment", [](ElfImage& i) { i.table_outside_loads(DT_GNU_HASH); }},
        {"version needs outside every segment", [](ElfImage& i) { i.table_outside_loads(DT_VERNEED); }},
        {"hash table with 0xffffffff buckets",
         [](ElfImage& i) { *i.table<std::uint32_t>(DT_GNU_HASH) = 0xffffffffU; }},
        {"hash table with a bloom filter of 2^31 words",
         [](ElfImage& i) { i.table<std::uint32_t>(DT_GNU_HASH)[2] = 0x80000000U; }},
        {"symbol names beyond the string table", [](ElfImage& i) { i.symbol_names_beyond_strings(); }},
        {"version indexes of no version", [](ElfImage& i) { i.bad_version_indexes(); }},
        {"relocation at a wild offset",
         [](ElfImage& i) { i.table<ElfW(Rela)>(DT_RELA)->r_offset = 0x7fff00000000; }},
        {"relocation of a wild symbol",
         [](ElfImage& i) {
             auto* rela = i.table<ElfW(Rela)>(DT_JMPREL);
             rela->r_info = ELF64_R_INFO(0xffffffU, ELF64_R_TYPE(rela->r_info));
         }},
        {"huge init array", [](ElfImage& i) { i.dynamic_entry(DT_INIT_ARRAYSZ)->d_un.d_val = 1ULL << 20; }},
        {"init array at a wild address",
         [](ElfImage& i) { i.dynamic_entry(DT_INIT_ARRAY)->d_un.d_ptr = 0x7fff00000000; }},
        {"huge fini array", [](ElfImage& i) { i.dynamic_entry(DT_FINI_ARRAYSZ)->d_un.d_val = 1ULL << 20; }},
    };
    const ElfImage original = ElfImage::read(module_);
    for (const auto& row : rows) {
        ElfImage image = original;
        row.edit(image);
        image.write(module_);
        const std::string failure = failure_of(module_);
        EXPECT_EQ(failure.find("cannot load the module: "), 0u) << row.what << ": " << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << row.what << ": " << failure;
        // Without sanitizers, each of these gets past the loader's own
        // checks and the child's end is what tells.
        EXPECT_NE(failure, "") << row.what << " loaded";
        if (!failure.empty() && failure.find(damaged) != 0)
            std::cout << "  " << row.what << ": " << failure << '\n';
    }
}

// Random damage to the bytes the loader reads (the headers and tables of
// the first segment, and the dynamic section), replayed from a fixed
// seed: every module loads whole or is refused in one line.
TEST_F(ModuleLoading, SurvivesRandomDamage)
{
    const char* asked = std::getenv("TNLANG_TEST_CORRUPTIONS");
    const int trials = asked != nullptr ? std::atoi(asked) : 50;
    const ElfImage original = ElfImage::read(module_);
    ElfImage probe = original;
    const auto first_load = *probe.first(PT_LOAD);
    const auto dynamic = *probe.first(PT_DYNAMIC);
    std::mt19937_64 random(20270105);
    int refused = 0;
    int damaged = 0;
    for (int trial = 0; trial < trials; ++trial) {
        std::string bytes = original.bytes();
        const int changes = std::uniform_int_distribution<int>(1, 8)(random);
        for (int c = 0; c < changes; ++c) {
            const bool in_dynamic = std::uniform_int_distribution<int>(0, 3)(random) == 0;
            const std::size_t start = in_dynamic ? dynamic.p_offset : first_load.p_offset;
            const std::size_t size = in_dynamic ? dynamic.p_filesz : first_load.p_filesz;
            const std::size_t at = start + std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
            bytes[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        ElfImage(bytes).write(module_);
        const std::string failure = failure_of(module_);
        if (failure.empty())
            continue;
        ++refused;
        if (failure.find("is damaged: the loader failed on it (") != std::string::npos)
            ++damaged;
        // The loader's own words may name the library it looked for instead.
        EXPECT_TRUE(failure.find("cannot load the module: ") == 0 || failure.find(module_) != std::string::npos)
            << trial << ": " << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << trial << ": " << failure;
    }
    std::cout << "  " << trials << " damaged copies: " << refused << " refused, " << damaged
              << " of them by the child's end\n";
}

// What attempt gives when run as user (in a child process), or as the
// test's own user; nullopt when the machine has no way to become user.
std::optional<std::string> as_user(uid_t user, const std::function<std::string()>& attempt)
{
    if (user == geteuid())
        return attempt();
    if (geteuid() != 0)
        return std::nullopt;
    int answer[2];
    if (pipe(answer) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        std::string reply = "cannot become the user";
        if (setgroups(0, nullptr) == 0 && setgid(user) == 0 && setuid(user) == 0)
            reply = attempt();
        if (write(answer[1], reply.data(), reply.size()) < 0)
            _exit(2);
        _exit(0);
    }
    close(answer[1]);
    std::string reply;
    char block[4096];
    for (ssize_t got; (got = read(answer[0], block, sizeof block)) > 0;)
        reply.append(block, static_cast<std::size_t>(got));
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return reply;
}

constexpr uid_t nobody = 65534;

// A world-writable folder whose path is longer than PATH_MAX: no name of
// it reaches the system, and the check still walks every folder.
TEST_F(ModuleLoading, RefusesAModuleDeeperThanAPathCanName)
{
    const int back = open(".", O_PATH | O_DIRECTORY);
    ASSERT_GE(back, 0);
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    const std::string step(200, 'd');
    for (std::size_t depth = 0; depth * (step.size() + 1) <= PATH_MAX; ++depth) {
        ASSERT_EQ(mkdir(step.c_str(), 0755), 0);
        ASSERT_EQ(chdir(step.c_str()), 0);
    }
    ASSERT_EQ(mkdir("open", 0777), 0);
    ASSERT_EQ(chmod("open", 0777), 0);
    ASSERT_EQ(chdir("open"), 0);
    fs::copy_file(TNLANG_TEST_MODULE, "libtnlangJP.so.1");
    ASSERT_EQ(chmod("libtnlangJP.so.1", 0644), 0);
    for (const uid_t user : {geteuid(), nobody}) {
        const auto failure = as_user(user, [] { return failure_of("./libtnlangJP.so.1"); });
        if (!failure) {
            std::cout << "  skipped as user " << user << ": only root can become another user\n";
            continue;
        }
        EXPECT_NE(failure->find("which is world-writable without the sticky bit"), std::string::npos)
            << "as user " << user << ": " << *failure;
    }
    // Taken down from the bottom: no path names the deepest folders.
    unlink("libtnlangJP.so.1");
    ASSERT_EQ(chdir(".."), 0);
    rmdir("open");
    while (chdir("..") == 0 && rmdir(step.c_str()) == 0) {
    }
    ASSERT_EQ(fchdir(back), 0);
    close(back);
}

// An access control list that lets another user or group write, given to
// the module or to its folder: refused as the other bits are, naming who.
TEST_F(ModuleLoading, RefusesAModuleThatAnAccessListLetsOthersChange)
{
    // The attribute as the system stores it: a version, then entries of
    // tag, permissions and id.
    const auto acl_with = [](std::uint16_t tag, std::uint32_t id, std::uint16_t perm) {
        struct Entry {
            std::uint16_t tag, perm;
            std::uint32_t id;
        };
        // In the order of their tags, as the system wants them.
        Entry entries[] = {
            {0x01, 7, 0xffffffff}, {tag, perm, id}, {0x04, 5, 0xffffffff}, {0x10, 7, 0xffffffff}, {0x20, 5, 0xffffffff}};
        std::sort(std::begin(entries), std::end(entries), [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        std::string bytes(4, '\0');
        bytes[0] = 2;
        bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
        return bytes;
    };
    struct Row {
        const char* what;
        bool on_folder;
        std::uint16_t tag;
        std::uint16_t perm;
        std::string refusal; // empty: it loads
    };
    // Neither the test's user nor nobody, who runs it too.
    constexpr std::uint32_t other = 12345;
    const std::string user = "user 12345";
    const Row rows[] = {
        {"a named user may write the module", false, 0x02, 6,
         "is writable by " + user},
        {"a named group may write the module", false, 0x08, 6, "is writable by group 12345"},
        {"a named user may only read the module", false, 0x02, 4, ""},
        {"a named user may write the folder", true, 0x02, 7,
         "stands in " + folder_ + ", which " + user},
        {"a named group may write the folder", true, 0x08, 7, "stands in " + folder_ + ", which group 12345"},
    };
    for (const auto& row : rows) {
        const std::string& target = row.on_folder ? folder_ : module_;
        const std::string acl = acl_with(row.tag, other, row.perm);
        if (setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
            ASSERT_TRUE(errno == ENOTSUP) << row.what << ": " << std::strerror(errno);
            GTEST_SKIP() << "the file system takes no access control lists: " << std::strerror(errno);
        }
        for (const uid_t as : {geteuid(), nobody}) {
            const auto failure = as_user(as, [&] { return failure_of(module_); });
            if (!failure)
                continue;
            if (row.refusal.empty())
                EXPECT_EQ(*failure, "") << row.what << ", as user " << as;
            else
                EXPECT_NE(failure->find(row.refusal), std::string::npos)
                    << row.what << ", as user " << as << ": " << *failure;
        }
        ASSERT_EQ(removexattr(target.c_str(), "system.posix_acl_access"), 0);
        ASSERT_EQ(chmod(module_.c_str(), 0644), 0);
        ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    }
}

} // namespace
