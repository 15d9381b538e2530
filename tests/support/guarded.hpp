// Buffers that end right before a page without access rights, so that a
// read or write one unit past the end crashes the test instead of passing
// by luck.
#ifndef TNLANG_TESTS_GUARDED_HPP
#define TNLANG_TESTS_GUARDED_HPP

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tnlang::testing {

// Holds `count` units of T whose last unit lies just before a PROT_NONE page.
template <class T> class Guarded {
public:
    explicit Guarded(std::size_t count) : count_(count)
    {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t bytes = count * sizeof(T);
        pages_ = (bytes + page - 1) / page + 1;
        void* base = mmap(nullptr, pages_ * page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED)
            std::abort();
        base_ = static_cast<unsigned char*>(base);
        guard_ = base_ + (pages_ - 1) * page;
        if (mprotect(guard_, page, PROT_NONE) != 0)
            std::abort();
        data_ = reinterpret_cast<T*>(guard_ - bytes);
    }
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;
    ~Guarded()
    {
        munmap(base_, pages_ * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return count_; }
    T& operator[](std::size_t i) { return data_[i]; }

    // Fills every unit with the canary value.
    void fill(T canary)
    {
        for (std::size_t i = 0; i < count_; ++i)
            data_[i] = canary;
    }

private:
    std::size_t count_;
    std::size_t pages_ = 0;
    unsigned char* base_ = nullptr;
    unsigned char* guard_ = nullptr;
    T* data_ = nullptr;
};

// A NUL-terminated copy of `text` whose terminator is the last readable unit.
template <class T> class GuardedString {
public:
    explicit GuardedString(const std::basic_string<T>& text) : buffer_(text.size() + 1)
    {
        std::memcpy(buffer_.data(), text.c_str(), (text.size() + 1) * sizeof(T));
    }
    T* get() { return buffer_.data(); }

private:
    Guarded<T> buffer_;
};

} // namespace tnlang::testing

#endif
