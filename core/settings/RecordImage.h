#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/StartupInfoLayout.h"
#include "text/ByteIo.h"
#include "text/FixedText.h"

namespace tavimo {

// A byte image of the record (Base 0) or of one user's block of it (Base = the block's offset
// for slot 0), read and written through the field descriptions of StartupInfoLayout.h. Bytes
// that no field describes are carried unchanged.
template <std::size_t Base, std::size_t Size>
class RecordImage {
  public:
    static constexpr std::size_t kSize = Size;

    std::array<std::uint8_t, Size>& bytes() { return m_bytes; }
    const std::array<std::uint8_t, Size>& bytes() const { return m_bytes; }

    std::string Text(const Field& f, int index = 0) const {
        return ReadFixedText(std::span<const std::uint8_t>(m_bytes).subspan(At(f, index), f.width));
    }
    void SetText(const Field& f, int index, std::string_view text) {
        WriteFixedText(std::span<std::uint8_t>(m_bytes).subspan(At(f, index), f.width), text);
    }
    // Number-as-text fields: 0 for empty or non-numeric text. A damaged or hostile record may
    // hold any text: values are held to +-kNumberLimit, far beyond every setting the program
    // has, so that no sum, difference or conversion to milliseconds of two of them can overflow.
    static constexpr int kNumberLimit = 999999;
    int Number(const Field& f, int index = 0) const {
        return std::clamp(TextToNumber(Text(f, index)), -kNumberLimit, kNumberLimit);
    }
    void SetNumber(const Field& f, int index, long long value) {
        SetText(f, index, NumberToText(value));
    }
    // 16- and 32-bit fields, signed.
    int Int(const Field& f, int index = 0) const {
        const std::uint8_t* p = m_bytes.data() + At(f, index);
        return f.width == 2 ? bytes::GetI16(p) : bytes::GetI32(p);
    }
    void SetInt(const Field& f, int index, int value) {
        std::uint8_t* p = m_bytes.data() + At(f, index);
        if (f.width == 2) {
            bytes::PutI16(p, static_cast<std::int16_t>(value));
        } else {
            bytes::PutI32(p, value);
        }
    }
    bool Flag(const Field& f, int index = 0) const { return Int(f, index) == 1; }

  protected:
    static std::size_t At(const Field& f, int index) {
        assert(index >= 0 && index < f.count);
        assert(f.offset >= Base);
        const std::size_t at = f.offset - Base + static_cast<std::size_t>(index) * f.stride;
        assert(at + f.width <= Size);
        return at;
    }

    std::array<std::uint8_t, Size> m_bytes{};
};

// One user's settings blocks, copied out of the record and back by the property sheet. Their
// fields are the same descriptions as the record's (rec::showTime, ...), used with index 0.
using DisplaySettings = RecordImage<rec::displayBlock.base, rec::displayBlock.size>;
using ListSetup = RecordImage<rec::listSetupBlock.base, rec::listSetupBlock.size>;
using ListOptions = RecordImage<rec::listOptionsBlock.base, rec::listOptionsBlock.size>;
using LearnSettings = RecordImage<rec::learnBlock.base, rec::learnBlock.size>;

}  // namespace tavimo
