/*
 * Ties each field of CharConsts to a full dotted name, a key and a rule for reading its value, so
 * that other code can reach a field by name through a member pointer. CnstTable hands out all the
 * rows and CnstFind picks one by name. Both expose the same constant array, so a found row can be
 * kept as a pointer or as its index. A compile-time check ties the number of rows to the size of
 * the struct.
 */
#include "game/world/char_consts.h"

#include "lib/base/text.h"

namespace {

using C = CharConsts;
using enum Cnst::Source;

// A key may differ from the end of the name: data.fall.defence_mul is read from fall.defence_up.
// Two rows can share a key and split its list, so head.pos = -5, -90 gives headPosX -5 and
// headPosY -90. The last column names the field that supplies a missing value: without
// runjump.fwd, runJumpFwdX takes jumpFwdX. Keep such a row below the one that fills its source, or
// it could copy the struct's initial value instead.
constexpr Cnst kConstants[] = {
    {"data.life", &C::life, "life", Required},
    {"data.power", &C::power, "power", Optional},
    {"data.attack", &C::attack, "attack", Required},
    {"data.defence", &C::defence, "defence", Required},
    {"data.fall.defence_mul", &C::fallDefenceMul, "fall.defence_up", Required},
    {"data.liedown.time", &C::lieDownTime, "liedown.time", Required},
    {"data.airjuggle", &C::airJuggle, "airjuggle", Required},
    {"data.sparkno", &C::sparkNo, "sparkno", Optional},
    {"data.guard.sparkno", &C::guardSparkNo, "guard.sparkno", Optional},
    {"data.ko.echo", &C::koEcho, "ko.echo", Optional},
    {"data.intpersistindex", &C::intPersistIndex, "IntPersistIndex", Optional},
    {"data.floatpersistindex", &C::floatPersistIndex, "FloatPersistIndex", Optional},

    {"size.xscale", &C::xScale, "xscale", Optional},
    {"size.yscale", &C::yScale, "yscale", Optional},
    {"size.ground.back", &C::groundBack, "ground.back", Required},
    {"size.ground.front", &C::groundFront, "ground.front", Required},
    {"size.air.back", &C::airBack, "air.back", Required},
    {"size.air.front", &C::airFront, "air.front", Required},
    {"size.height", &C::height, "height", Optional},
    {"size.z.width", &C::zWidth, "z.width", Optional},
    {"size.attack.z.width.front", &C::attackZWidthFront, "attack.z.width", First},
    {"size.attack.z.width.back", &C::attackZWidthBack, "attack.z.width", Second},
    {"size.attack.dist", &C::attackDist, "attack.dist", Optional},
    {"size.proj.attack.dist", &C::projAttackDist, "proj.attack.dist", Optional},
    {"size.proj.doscale", &C::projDoScale, "proj.doscale", Optional},
    {"size.head.pos.x", &C::headPosX, "head.pos", First},
    {"size.head.pos.y", &C::headPosY, "head.pos", Second},
    {"size.mid.pos.x", &C::midPosX, "mid.pos", First},
    {"size.mid.pos.y", &C::midPosY, "mid.pos", Second},
    {"size.shadowoffset", &C::shadowOffset, "shadowoffset", Optional},
    {"size.draw.offset.x", &C::drawOffsetX, "draw.offset", First},
    {"size.draw.offset.y", &C::drawOffsetY, "draw.offset", Second},

    {"velocity.walk.fwd.x", &C::walkFwdX, "walk.fwd", First},
    {"velocity.walk.back.x", &C::walkBackX, "walk.back", First},
    {"velocity.walk.up.x", &C::walkUpX, "walk.up", First},
    {"velocity.walk.down.x", &C::walkDownX, "walk.down", First},
    {"velocity.run.fwd.x", &C::runFwdX, "run.fwd", First},
    {"velocity.run.fwd.y", &C::runFwdY, "run.fwd", Second},
    {"velocity.run.back.x", &C::runBackX, "run.back", First},
    {"velocity.run.back.y", &C::runBackY, "run.back", Second},
    {"velocity.run.up.x", &C::runUpX, "run.up", First},
    {"velocity.run.up.y", &C::runUpY, "run.up", Second},
    {"velocity.run.down.x", &C::runDownX, "run.down", First},
    {"velocity.run.down.y", &C::runDownY, "run.down", Second},
    {"velocity.jump.neu.x", &C::jumpNeuX, "jump.neu", First},
    {"velocity.jump.y", &C::jumpY, "jump.neu", Second},
    {"velocity.jump.fwd.x", &C::jumpFwdX, "jump.fwd", First},
    {"velocity.jump.back.x", &C::jumpBackX, "jump.back", First},
    {"velocity.jump.up.x", &C::jumpUpX, "jump.up", First},
    {"velocity.jump.down.x", &C::jumpDownX, "jump.down", First},
    {"velocity.runjump.y", &C::runJumpY, "runjump.fwd", Second},
    {"velocity.runjump.fwd.x", &C::runJumpFwdX, "runjump.fwd", First, &C::jumpFwdX},
    {"velocity.runjump.back.x", &C::runJumpBackX, "runjump.back", First, &C::jumpBackX},
    {"velocity.runjump.up.x", &C::runJumpUpX, "runjump.up", First, &C::jumpUpX},
    {"velocity.runjump.down.x", &C::runJumpDownX, "runjump.down", First, &C::jumpDownX},
    {"velocity.airjump.neu.x", &C::airJumpNeuX, "airjump.neu", First, &C::jumpNeuX},
    {"velocity.airjump.y", &C::airJumpY, "airjump.neu", Second, &C::jumpY},
    {"velocity.airjump.fwd.x", &C::airJumpFwdX, "airjump.fwd", First, &C::jumpFwdX},
    {"velocity.airjump.back.x", &C::airJumpBackX, "airjump.back", First, &C::jumpBackX},
    {"velocity.airjump.up.x", &C::airJumpUpX, "airjump.up", First, &C::jumpUpX},
    {"velocity.airjump.down.x", &C::airJumpDownX, "airjump.down", First, &C::jumpDownX},

    {"movement.airjump.num", &C::airJumpNum, "airjump.num", Optional},
    {"movement.airjump.height", &C::airJumpHeight, "airjump.height", Optional},
    {"movement.yaccel", &C::yAccel, "yaccel", Required},
    {"movement.stand.friction", &C::standFriction, "stand.friction", Required},
    {"movement.crouch.friction", &C::crouchFriction, "crouch.friction", Required},
};
// Works by size because the fields are all int or float, four bytes each on the usual platforms,
// with no padding: 66 rows times 4 is 264 bytes. A field added without a row stops the build, and
// so would a field of another size. It only counts, so two rows naming one field while another
// field has none would still pass.
static_assert(std::size(kConstants) * sizeof(int) == sizeof(CharConsts), "one row per constant");

}  // namespace

// The array has static storage, so the span and pointers to its rows stay valid for the whole run.
std::span<const Cnst> CnstTable() { return kConstants; }

// Compares the whole name, group included: "DATA.LIFE" finds the first row, "life" finds nothing.
// The scan is linear, which const() pays once per occurrence when compiled, not at each
// evaluation.
const Cnst* CnstFind(std::string_view name) {
    for (const Cnst& constant : kConstants) {
        if (StrEqualNoCase(constant.name, name)) return &constant;
    }
    return nullptr;
}
