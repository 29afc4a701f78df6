/*
 * Turns the text of a hit definition into HitDefParams, with its numbers kept as expressions that
 * are evaluated later. HitDefRead must put "attr" into the fixed part first, because ValueReader
 * looks there for throws and attacks from the air. ValueReader gathers the given numbers under
 * their row in the table of keys and only then works out the remaining rows, which may copy any
 * other row. Some keys also carry a letter or a word, and ValueReader writes those straight into
 * the same fixed part.
 */
#include "game/script/controllers/hit_def.h"
#include "game/script/controllers/hit_keys.h"
#include "lib/base/fatal.h"

namespace {

using Hit = HitDefRun;

constexpr int kDefaultHitFlags = kHitWhileHit | kHitHigh | kHitLow | kHitAir | kHitFalling;

constexpr Letter<int> kHitFlags[] = {
    {'h', kHitHigh},    {'l', kHitLow},  {'m', kHitHigh | kHitLow}, {'a', kHitAir},
    {'f', kHitFalling}, {'d', kHitDown}, {'p', kHitProjectiles},    {'+', kHitOnlyWhileHit},
};
constexpr Letter<int> kTeams[] = {{'b', kAffectBoth}, {'e', kAffectEnemies}, {'f', kAffectFriends}};
constexpr Letter<PriorityKind> kPriorityKinds[] = {
    {'h', PriorityKind::Hit},
    {'m', PriorityKind::Miss},
    {'d', PriorityKind::Dodge},
};
constexpr Letter<HitAnimType> kAnimTypes[] = {
    {'l', HitAnimType::Light}, {'m', HitAnimType::Medium}, {'h', HitAnimType::Hard},
    {'b', HitAnimType::Back},  {'u', HitAnimType::Up},     {'d', HitAnimType::DiagUp},
};
constexpr Letter<HitType> kHitTypes[] = {
    {'h', HitType::High},
    {'l', HitType::Low},
    {'t', HitType::Trip},
    {'n', HitType::None},
};

// A "-" anywhere takes away kHitWhileHit, which is otherwise there from the start. "ma" gives
// kHitWhileHit with high, low and air; "ma-" gives the last three alone. Letters that are not in
// the table are passed over without an error.
int SCtrlParseHitFlags(std::string_view text) {
    int flags = StrContains(text, '-') ? 0 : kHitWhileHit;
    for (const char c : text) {
        for (const auto& [letter, bits] : kHitFlags) {
            if (letter == CharLower(c)) flags |= bits;
        }
    }
    return flags;
}

void ReadLetters(ParamReader& in, Hit& hit) {
    const auto guardFlags = in.Text("guardflag");
    const auto hitFlags = in.Text("hitflag");
    // A missing "guardflag" gives no bits at all, while a missing "hitflag" gives the full default
    // set.
    hit.guardFlag = guardFlags ? SCtrlParseHitFlags(*guardFlags) : 0;
    hit.hitFlag = hitFlags ? SCtrlParseHitFlags(*hitFlags) : kDefaultHitFlags;

    // The order matters, as each default comes from an earlier answer. With only "animtype = hard"
    // the air type is Hard and the fall type Back; with "air.animtype = up" the fall type becomes
    // Up as well.
    hit.animType =
        in.Choice("animtype", kAnimTypes, "Invalid animtype").value_or(HitAnimType::Light);
    hit.airAnimType =
        in.Choice("air.animtype", kAnimTypes, "Invalid air.animtype").value_or(hit.animType);
    const bool upward =
        hit.airAnimType == HitAnimType::Up || hit.airAnimType == HitAnimType::DiagUp;
    hit.fallAnimType = in.Choice("fall.animtype", kAnimTypes, "Invalid fall.animtype")
                           .value_or(upward ? hit.airAnimType : HitAnimType::Back);
    hit.groundType =
        in.Choice("ground.type", kHitTypes, "Invalid ground.type").value_or(HitType::High);
    hit.airType = in.Choice("air.type", kHitTypes, "Invalid air.type").value_or(hit.groundType);
}

// Finds a row by the member or setter that it fills, so a default can name its model without
// knowing an index. A field without a row of its own stops at the assertion.
size_t RowOf(const HitField& field) {
    const auto table = HitKeyTable();
    const auto row = std::ranges::find(table, field, &HitKey::field);
    ZARVO_ASSERT(row != table.end());
    return row - table.begin();
}

// Builds a larger expression around the model instead of computing a number, so the model may
// depend on the player. The two power factors are taken from `game` when the definition is read.
Expr Scaled(Expr expr, const HitLike& like) {
    switch (like.scale) {
        case HitLike::Scale::Times: return ExprMulFloat(expr, like.factor);
        case HitLike::Scale::Half: return ExprDivInt(expr, 2);
        case HitLike::Scale::AttackPower: return ExprMulFloat(expr, game->attackLifeToPowerMul);
        case HitLike::Scale::GetHitPower: return ExprMulFloat(expr, game->getHitLifeToPowerMul);
        default: return expr;
    }
}

// Fills in the rows of the table of keys: first what the group gives, then the defaults.
class ValueReader {
public:
    ValueReader(ParamReader& in, Hit& fixed) : in_(in), fixed_(fixed) {}

    // Presets come after reading, so that given values win, and before resolving, so that rows
    // which copy a preset row see it. For an attack from the air the 0 for
    // "ground.cornerpush.veloff" thus spreads to the other corner pushes that are not given.
    std::vector<HitValue> Read() {
        ReadSnap();
        for (const HitKey& row : table_) {
            // One row starts the reading of the whole key, so a key with several numbers is
            // compiled once. "snap" has only a row at position 3 and is passed by here.
            if (row.position == 0) ReadKey(row);
        }
        if (fixed_.attr & kAttrThrow) Preset(&Hit::hitOnce, 1);
        if (fixed_.attr & kAttrAir) Preset(&Hit::groundCornerPush, 0.0F);
        if (in_.Has("p2stateno")) Preset(&Hit::p2GetP1State, 1);

        std::vector<HitValue> values;
        values.reserve(table_.size());
        for (size_t row = 0; row < table_.size(); ++row) values.push_back(Resolve(row));
        return values;
    }

private:
    // It stands for both distances, whose own keys are then not looked at.
    void ReadSnap() {
        std::array<Expr, 4> list;
        const size_t count = in_.List("snap", ExprWant::Int, list);
        // For "snap = 10, 20" both distances get x 10 and y 20, while z and the bind time keep
        // their defaults. A fourth number reaches the "snap" row.
        for (const auto key : {"mindist", "maxdist", "snap"}) Keep(key, {list.data(), count});
    }

    void ReadKey(const HitKey& first) {
        const std::string_view key = first.key;
        // `written` is the spelling to look up in the group; `key` is the one that the table's
        // rows carry, so values are kept under it.
        const std::string_view written =
            key == "p1sprpriority" ? in_.Either(key, "sprpriority") : key;
        if (!in_.Has(written)) return;
        if ((key == "mindist" || key == "maxdist") && in_.Has("snap")) return;

        std::vector<Expr> list(std::ranges::count(table_, key, &HitKey::key));
        const bool isFloat = std::holds_alternative<float Hit::*>(first.field);
        // Cut to the numbers really read, so that Keep leaves the later rows to their defaults:
        // "damage = 30" leaves the guard damage at 0.
        list.resize(ReadList(written, isFloat ? ExprWant::Float : ExprWant::Int, list));
        Keep(key, list);
    }

    // Some keys hold more than numbers.
    size_t ReadList(std::string_view key, ExprWant want, std::span<Expr> list) {
        if (key == "ground.velocity" || key == "air.velocity") return in_.Velocity(key, list);
        if (key == "hitsound") return ReadSound(key, list, fixed_.hitSound);
        if (key == "guardsound") return ReadSound(key, list, fixed_.guardSound);
        if (key == "sparkno") return ReadSpark(key, list, fixed_.sparkNo);
        if (key == "guard.sparkno") return ReadSpark(key, list, fixed_.guardSparkNo);
        if (key == "priority") return ReadPriority(key, list);
        return in_.List(key, want, list);
    }

    size_t ReadSound(std::string_view key, std::span<Expr> list, HitSound& sound) {
        AssetSource source = AssetSource::Fight;
        const size_t count = in_.Asset(key, list, source);
        sound.common = source == AssetSource::Fight;
        return count;
    }

    size_t ReadSpark(std::string_view key, std::span<Expr> list, HitSparkNo& spark) {
        AssetSource source = AssetSource::Fight;
        const size_t count = in_.Action(key, list[0], source);
        spark.own = source == AssetSource::Own;
        return count;
    }

    size_t ReadPriority(std::string_view key, std::span<Expr> list) {
        // An empty value counts as no number, so the row's preset of 4 applies. Otherwise "5,
        // miss" stores 5 in the list and Miss in the fixed part.
        if (in_.Text(key) == "") return 0;
        const auto word = in_.ListThenWord(key, ExprWant::Int, list);
        fixed_.priorityKind = in_.Choose(word, kPriorityKinds, "Invalid priority type: %s")
                                  .value_or(PriorityKind::Hit);
        return 1;
    }

    // Goes by position, not by the order of rows: "pausetime = 12, 8" gives p1PauseTime 12 and
    // p2PauseTime 8, although the row of the latter comes first.
    void Keep(std::string_view key, std::span<const Expr> list) {
        for (size_t row = 0; row < table_.size(); ++row) {
            const int position = table_[row].position;
            if (position < std::ssize(list) && table_[row].key == key) {
                values_[row] = {list[position], true};
            }
        }
    }

    // Leaves `given` false, so the value still counts as a default.
    void Preset(const HitField& field, Expr preset) {
        auto& value = values_[RowOf(field)];
        if (!value) value = {std::move(preset)};
    }

    // Follows a chain of models down to a given value or a constant. With only "ground.velocity =
    // -4", guard.velocity is -4, the ground corner push -4 * 1.3 = -5.2, and the air corner push
    // copies that. A chain that came back to its own row would never end.
    HitValue Resolve(size_t row) const {
        if (values_[row]) return *values_[row];
        const auto& preset = table_[row].preset;
        if (const auto* like = std::get_if<HitLike>(&preset)) {
            const Expr model = Resolve(RowOf(like->field)).expr;
            // Only a hit can leave a velocity as it is; a guard or a corner push needs a number.
            const bool unset = model.IsConstant() && model.constant == kUnsetFloat;
            return {unset && table_[row].key != "down.velocity" ? 0.0F : Scaled(model, *like)};
        }
        HitValue value;
        value.expr.constant = std::get<ExprValue>(preset);
        return value;
    }

    ParamReader& in_;
    Hit& fixed_;
    std::span<const HitKey> table_ = HitKeyTable();
    // Must be declared after `table_`, whose size it takes. An empty entry is a row that still
    // needs its default.
    std::vector<std::optional<HitValue>> values_{table_.size()};
};

}  // namespace

HitDefParams HitDefRead(ParamReader& in) {
    HitDefParams params;
    Hit& fixed = params.fixed;
    fixed.attr = in.HitAttr("attr").value_or(0);
    fixed.affectTeam =
        in.Choice("affectteam", kTeams, "Invalid affectteam value").value_or(kAffectEnemies);
    // ReadSound runs only for a key that is present, so this is what holds for a missing sound.
    fixed.hitSound.common = fixed.guardSound.common = true;
    params.values = ValueReader(in, fixed).Read();
    params.standsWhenLifted = !in.Has("forcestand");
    ReadLetters(in, fixed);
    params.palFX = PalFXRead(in, "palfx.");
    params.envShake = EnvShakeRead(in, "envshake.");
    params.fallEnvShake = EnvShakeRead(in, "fall.envshake.");
    return params;
}
