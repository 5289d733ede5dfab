// What the project document can hold of an item.
#include "StoredValues.h"

#include "UserFieldValues.h"
#include "XmlStreamReader.h"

namespace stored {

namespace {

// An element, its tags and the line it stands on, above what the reader counts for one.
constexpr uint64_t kElementChars = 160;

} // namespace

void CItemCharge::Text(const wchar_t* text)
{
    Elements(1);
    for (const wchar_t* c = text; c && *c && Fits(); ++c)
        m_chars += *c == L'&' ? 5 : (*c == L'<' || *c == L'>') ? 4 : 1; // "&amp;", "&lt;", "&gt;"
}

void CItemCharge::Fields(const UserFieldValues& values)
{
    for (const auto& [name, value] : values.Values()) {
        Elements(1);
        Text(name.c_str());
        Text(value.c_str());
    }
}

void CItemCharge::Elements(size_t count) { m_chars += count * kElementChars; }

bool CItemCharge::Fits() const { return m_chars <= CXmlStreamReader::kMaxElementChars; }

} // namespace stored
