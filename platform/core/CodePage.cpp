#include "CodePage.h"

#include "Exceptions.h"

#include <iconv.h>

#include <cerrno>

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// One conversion state per call: the converter keeps no state between texts.
class Converter {
public:
    Converter() : FHandle(iconv_open("UTF-8", "CP936")) {
        if (FHandle == Invalid()) throw EConvertError("No converter for code page 936");
    }
    ~Converter() { iconv_close(FHandle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts from the front of In as far as it can; false, with In at the offending byte,
    // when that byte starts no complete character.
    bool Run(std::string_view& In, std::string& Out) {
        char* From = const_cast<char*>(In.data());
        std::size_t FromLeft = In.size();
        char Buffer[4096];
        for (;;) {
            char* To = Buffer;
            std::size_t ToLeft = sizeof Buffer;
            const std::size_t Result = iconv(FHandle, &From, &FromLeft, &To, &ToLeft);
            const int Error = errno;
            Out.append(Buffer, static_cast<std::size_t>(To - Buffer));
            In = std::string_view(From, FromLeft);
            if (Result != static_cast<std::size_t>(-1)) return true;
            if (Error != E2BIG) return false;
        }
    }

private:
    static iconv_t Invalid() { return reinterpret_cast<iconv_t>(-1); }

    iconv_t FHandle;
};

} // namespace

std::string Cp936ToUtf8(std::string_view Bytes) {
    Converter Decoder;
    std::string Out;
    Out.reserve(Bytes.size() + Bytes.size() / 2);
    while (!Decoder.Run(Bytes, Out) && !Bytes.empty()) {
        Out += Replacement;
        Bytes.remove_prefix(1);
    }
    return Out;
}
