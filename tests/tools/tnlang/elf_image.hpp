// A shared object's bytes with its ELF header, program headers and dynamic
// entries open to editing, for making malformed modules out of a real one.
#ifndef TNLANG_TESTS_ELF_IMAGE_HPP
#define TNLANG_TESTS_ELF_IMAGE_HPP

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tnlang::testing {

class ElfImage {
public:
    using Header = ElfW(Ehdr);
    using ProgramHeader = ElfW(Phdr);
    using Dynamic = ElfW(Dyn);

    static ElfImage read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return ElfImage(std::string{std::istreambuf_iterator<char>(in), {}});
    }
    explicit ElfImage(std::string bytes) : bytes_(std::move(bytes)) {}

    const std::string& bytes() const { return bytes_; }
    void write(const std::string& path, std::size_t size = std::string::npos) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes_.substr(0, size);
    }

    Header* header() { return reinterpret_cast<Header*>(bytes_.data()); }

    // The program headers, or the first one of a type.
    ProgramHeader* program_headers() { return reinterpret_cast<ProgramHeader*>(bytes_.data() + header()->e_phoff); }
    ProgramHeader* first(ElfW(Word) type)
    {
        for (int i = 0; i < header()->e_phnum; ++i)
            if (program_headers()[i].p_type == type)
                return &program_headers()[i];
        throw std::logic_error("no program header of that type");
    }
    // The loaded segment that holds address.
    ProgramHeader* load_holding(ElfW(Addr) address)
    {
        for (int i = 0; i < header()->e_phnum; ++i) {
            ProgramHeader& h = program_headers()[i];
            if (h.p_type == PT_LOAD && address >= h.p_vaddr && address < h.p_vaddr + h.p_filesz)
                return &h;
        }
        throw std::logic_error("no loaded segment holds the address");
    }

    // The dynamic entry of a tag, read where the loader reads it.
    Dynamic* dynamic_entry(ElfW(Sxword) tag)
    {
        const ProgramHeader dynamic = *first(PT_DYNAMIC);
        const ProgramHeader load = *load_holding(dynamic.p_vaddr);
        auto* entries = reinterpret_cast<Dynamic*>(bytes_.data() + load.p_offset +
                                                   (dynamic.p_vaddr - load.p_vaddr));
        for (; entries->d_tag != DT_NULL; ++entries)
            if (entries->d_tag == tag)
                return entries;
        throw std::logic_error("no dynamic entry of that tag");
    }

    // The end of the highest loaded segment in memory.
    ElfW(Addr) end_of_loads()
    {
        ElfW(Addr) end = 0;
        for (int i = 0; i < header()->e_phnum; ++i) {
            const ProgramHeader& h = program_headers()[i];
            if (h.p_type == PT_LOAD && h.p_vaddr + h.p_memsz > end)
                end = h.p_vaddr + h.p_memsz;
        }
        return end;
    }

    // The object of type T at a loaded address, in the file's bytes.
    template <class T>
    T* at_address(ElfW(Addr) address)
    {
        const ProgramHeader load = *load_holding(address);
        return reinterpret_cast<T*>(bytes_.data() + load.p_offset + (address - load.p_vaddr));
    }
    template <class T>
    T* table(ElfW(Sxword) tag)
    {
        return at_address<T>(dynamic_entry(tag)->d_un.d_ptr);
    }
    // The dynamic symbols: the linker puts their table right before the
    // string table.
    std::size_t symbol_count()
    {
        return (dynamic_entry(DT_STRTAB)->d_un.d_ptr - dynamic_entry(DT_SYMTAB)->d_un.d_ptr) /
               sizeof(ElfW(Sym));
    }

    // The malformations the tests and fixtures use, by name.
    void dynamic_outside_loads() { first(PT_DYNAMIC)->p_vaddr = end_of_loads() + 0x10000; }
    // A table of the dynamic section moved beyond every loaded segment.
    void table_outside_loads(ElfW(Sxword) tag) { dynamic_entry(tag)->d_un.d_ptr = end_of_loads() + 0x10000; }
    // Symbol names that lie beyond the string table.
    void symbol_names_beyond_strings()
    {
        auto* symbols = table<ElfW(Sym)>(DT_SYMTAB);
        for (std::size_t i = 1; i < symbol_count(); ++i)
            symbols[i].st_name = static_cast<ElfW(Word)>(dynamic_entry(DT_STRSZ)->d_un.d_val + 0x100000 + i);
    }
    // Version indexes that no version definition or need has.
    void bad_version_indexes()
    {
        auto* versions = table<ElfW(Half)>(DT_VERSYM);
        for (std::size_t i = 1; i < symbol_count(); ++i)
            versions[i] = 0x7ff0;
    }

private:
    std::string bytes_;
};

} // namespace tnlang::testing

#endif
