// Reads windows of other programs for the end-to-end tests: window texts,
// list and status-bar contents, window states, hit-test codes, the clipboard.
// One request per line on stdin, one JSON reply per line on stdout:
//   {"ok":true, ...fields}  or  {"ok":false,"error":"..."}
#include "Commands.h"

#include <windows.h>

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

class StdinLines {
public:
    // False at the end of the input.
    bool Next(std::string& line)
    {
        line.clear();
        for (;;) {
            if (pos_ == filled_) {
                DWORD got = 0;
                if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer_, sizeof buffer_, &got, nullptr) || got == 0)
                    return !line.empty();
                pos_ = 0;
                filled_ = got;
            }
            const char c = buffer_[pos_++];
            if (c == '\n')
                return true;
            if (c != '\r')
                line += c;
        }
    }

private:
    char buffer_[4096];
    DWORD pos_ = 0;
    DWORD filled_ = 0;
};

void WriteLine(const std::string& text)
{
    const std::string line = text + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string Answer(const std::string& request)
{
    std::istringstream in(request);
    std::string name;
    in >> name;
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    try {
        const probe::JsonObject reply = probe::RunCommand(name, probe::Args(std::move(words)));
        const std::string fields = reply.Str();
        return fields.size() > 2 ? "{\"ok\":true," + fields.substr(1) : "{\"ok\":true}";
    } catch (const std::exception& e) {
        std::wstring message;
        for (const char* p = e.what(); *p; ++p)
            message += static_cast<wchar_t>(static_cast<unsigned char>(*p));
        return "{\"ok\":false,\"error\":" + probe::JsonString(message) + "}";
    }
}

} // namespace

int main()
{
    StdinLines lines;
    for (std::string request; lines.Next(request);) {
        if (request == "quit")
            break;
        if (!request.empty())
            WriteLine(Answer(request));
    }
    return 0;
}
