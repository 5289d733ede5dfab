#pragma once
// What the project document can hold of a value. The validity tests refuse the rest, so that
// whatever an item accepts is what a save writes and an open reads back.

#include "TDate.h"

#include "wqv2_data.h"

#include <cstddef>
#include <cstdint>

class UserFieldValues;

namespace stored {

// A day the file form "yyyyMMdd" gives back: 1 January 1 to 31 December 9999.
inline bool IsDay(TDate day)
{
    const uint32_t julian = day;
    return julian >= TDate::kFirstDay && julian <= TDate::kLastDay;
}
// The same, or the absent date, which the file holds as empty text.
inline bool IsDayOrAbsent(TDate day) { return day.IsEmpty() || IsDay(day); }

// A task's time: a minute of the day, or 1440, the end of the day, written "24:00".
inline bool IsTaskTime(int minutes) { return minutes >= 0 && minutes <= 1440; }

// Colours are written as three bytes: the bits above them are dropped when the item is
// validated, so the item holds what a save keeps.
inline void KeepColorBits(wqv2_data::Color& color) { color &= 0xFFFFFFul; }

// What an item's element costs the document reader, counted as it counts (XmlStreamReader.h),
// with room to spare: an item the reader would refuse as too large is refused when it is set.
class CItemCharge {
public:
    // A text as the document holds it (escaped), in an element of its own.
    void Text(const wchar_t* text);
    void Fields(const UserFieldValues& values);
    void Elements(size_t count);
    bool Fits() const;

private:
    uint64_t m_chars = 0;
};

} // namespace stored
