#pragma once
#include "Json.h"

#include <string>
#include <vector>

namespace probe {

// The words of one request line; texts travel as hex of their UTF-8 bytes.
class Args {
public:
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}
    std::size_t Count() const noexcept { return words_.size(); }
    long long Number(std::size_t i) const;
    HWND Window(std::size_t i) const;
    std::wstring Text(std::size_t i) const;

private:
    const std::string& At(std::size_t i) const;
    std::vector<std::string> words_;
};

// Runs one request ("name arg arg ...") and gives the fields of its reply.
// Throws std::runtime_error for an unknown name, bad arguments or a call that
// failed.
JsonObject RunCommand(const std::string& name, const Args& args);

} // namespace probe
