/*
 * Fills CharConsts from a table of constants, one file group at a time. For each group it walks
 * the whole table, picks the entries whose names begin with the group's name, and stores each
 * value through the entry's member pointer. Once all groups are in, CharReadConsts converts or
 * limits a few values and reads the volume.
 */
#include "game/roster/const_reader.h"

#include <algorithm>

#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

struct Group {
    std::string_view name;
    std::string_view whenAbsent;
    std::string_view whenIncomplete;
};

constexpr Group kGroups[] = {
    {"Data", "Can't access Data", "Can't load Data constants"},
    {"Size", "Can't access Size constants", "Can't load Size constants"},
    {"Velocity", "Can't access Velocity constants", ""},
    {"Movement", "Can't access Movement constants", "Can't load movement constants"},
};

bool GetNumber(TxtDef& file, std::string_view key, int& out) { return TxtGetInt(file, key, out); }
bool GetNumber(TxtDef& file, std::string_view key, float& out) {
    return TxtGetFloat(file, key, out);
}

// False when a required key is absent.
template <class Number>
bool ReadValue(TxtDef& file, const Cnst& constant, Number& value) {
    constexpr std::string_view kPair = std::is_integral_v<Number> ? "%i,%i" : "%f,%f";
    Number other{};
    switch (constant.source) {
        case Cnst::Source::Required: return GetNumber(file, constant.key, value);
        // The result is dropped on purpose: an absent key leaves the default that is already in
        // the field.
        case Cnst::Source::Optional: GetNumber(file, constant.key, value); break;
        // For a pair such as "3,4", First keeps the 3 and Second the 4; the other half lands in a
        // scratch variable.
        case Cnst::Source::First: TxtScanValue(file, constant.key, kPair, value, other); break;
        case Cnst::Source::Second: TxtScanValue(file, constant.key, kPair, other, value); break;
    }
    return true;
}

bool ReadConstant(TxtDef& file, const Cnst& constant, CharConsts& consts) {
    // The default is copied before the key is read, so the constant it comes from must stand
    // earlier in the table. The field must be a float, or std::get throws.
    if (constant.defaultFrom) {
        consts.*std::get<float CharConsts::*>(constant.field) = consts.*constant.defaultFrom;
    }
    return std::visit([&](auto field) { return ReadValue(file, constant, consts.*field); },
                      constant.field);
}

bool ReadGroup(TxtDef& file, const Group& group, CharConsts& consts) {
    if (!TxtFindGroup(file, group.name)) return ErrFail(group.whenAbsent);
    for (const Cnst& constant : CnstTable()) {
        if (!StrStartsWithNoCase(constant.name, group.name)) continue;
        if (!ReadConstant(file, constant, consts)) return ErrFail(group.whenIncomplete);
    }
    return true;
}

}  // namespace

// A fall defence of 50 in the file becomes 100 / 150, about 0.67, and 0 becomes 1.
bool CharReadConsts(CharData& character, TxtDef file) {
    CharConsts& consts = character.consts;
    for (const Group& group : kGroups) {
        if (!ReadGroup(file, group, consts)) return false;
    }

    // The file gives the per cent by which defence rises; the constant is the damage that is left.
    consts.fallDefenceMul = static_cast<float>(100 / (consts.fallDefenceMul + 100.0));
    // The count itself is allowed, so the index may lie one past the last variable.
    consts.intPersistIndex = std::clamp(consts.intPersistIndex, 0, kIntVarCount);
    consts.floatPersistIndex = std::clamp(consts.floatPersistIndex, 0, kFloatVarCount);

    // The loop left the file at its last group, so Data has to be found again.
    TxtFindGroup(file, "Data");
    TxtGetInt(file, "volume", character.volume);
    return true;
}
