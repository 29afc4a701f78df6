"""Key poses, and the skeleton that takes them."""

from __future__ import annotations

import math
from collections.abc import Mapping
from dataclasses import dataclass, fields, replace
from typing import Any

from .geometry import UP, Frame, Vec

# Poses are written for limbs of these lengths and scaled to each build, so that fighters can share them.
_POSED_ARM = 32
_POSED_LEG = 47

_ANKLE_HEIGHT = 4
_KNEE_RADIUS = 6
_MAX_STRETCH = 1.18  # A limb may overreach a little, which sells a strike.

# The left side is the far one and leads in the stance.
SIDES = {"l": -1, "r": 1}


@dataclass(frozen=True)
class Pose:
    """Places are in pixels, y up. Angles are degrees: tilts run clockwise, turns toward the viewer."""

    hip: tuple[float, ...] = (0, 50)  # from the axis
    lean: float = 0  # tilt of the trunk
    arch: float = 0  # further tilt of the chest
    nod: float = 0  # tilt of the head, whatever the trunk does
    turn: float = 35  # of the hips
    twist: float = 35  # of the chest
    look: float = 32  # of the head
    lhand: tuple[float, ...] = (8, -30)  # wrists, from the middle of the shoulders
    rhand: tuple[float, ...] = (-8, -30)
    lelbow: float = 1  # 1 bends the natural way, -1 the other
    relbow: float = 1
    lfoot: tuple[float, ...] = (8, 0)  # soles, from the axis
    rfoot: tuple[float, ...] = (-8, 0)
    toes: float = 50  # how far a lifted foot is pointed
    grip: float = 0  # tilt of what the right hand holds
    spin: float = 0  # tilts the finished pose about the hip
    drop: float = 0  # and then lowers it
    wind: tuple[float, ...] = (0, 0)  # pull on hair and cloth; gravity is (0, -1)
    hands: str = "fist fist"  # left and right: picks among the shapes that have a `when`
    face: str = "calm"

    def blend(self, other: Pose, amount: float) -> Pose:
        def between(first: Any, second: Any) -> Any:
            if isinstance(first, str):
                return first if amount < 0.5 else second
            if isinstance(first, tuple):
                return tuple(map(between, first, second))
            return first + (second - first) * amount

        return Pose(*(between(getattr(self, field.name), getattr(other, field.name)) for field in fields(self)))


def read_poses(tables: Mapping[str, Mapping[str, Any]]) -> dict[str, Pose]:
    """A pose starts from the one its `like` key names."""

    def read(name: str) -> Pose:
        keys = {key: tuple(value) if isinstance(value, list) else value for key, value in tables[name].items()}
        return replace(read(keys.pop("like")) if "like" in keys else Pose(), **keys)

    return {name: read(name) for name in tables}


@dataclass(frozen=True)
class Build:
    """Bone lengths in pixels; `hips` and `shoulders` are half widths."""

    shin: float
    thigh: float
    hips: float
    waist: float
    chest: float
    shoulders: float
    neck: tuple[float, float]  # the head's centre, forward and up from the shoulders
    arm: float
    forearm: float
    girth: float = 0  # lifts a thick body when it lies down
    tool: float = 0  # from the right hand to the far end of what it holds


# Frames by bone name. Limb bones start with their side, and hang down their local y axis.
Skeleton = dict[str, Frame]


def pose_skeleton(build: Build, pose: Pose, zoom: float = 1) -> Skeleton:
    legs = (build.thigh + build.shin) / _POSED_LEG
    hip = Vec(*pose.hip) * legs
    pelvis = Frame.upright(hip, pose.lean * 0.6, pose.turn)
    waist = Frame.upright(hip + UP.tilted(pose.lean) * build.waist, pose.lean, (pose.turn + pose.twist) / 2)
    tilt = pose.lean + pose.arch
    chest = Frame.upright(waist.origin + UP.tilted(tilt) * build.chest, tilt, pose.twist)
    head = Frame.upright(chest.origin + Vec(*build.neck, 2).tilted((tilt + pose.nod) / 2), pose.nod, pose.look)
    bones = {"pelvis": pelvis, "waist": waist, "chest": chest, "head": head}
    for side in SIDES:
        bones |= _arm(build, pose, side, chest) | _leg(build, pose, side, pelvis, legs)
    bones["tool"] = Frame.upright(bones["rhand"].point((0, -3, 0)), pose.grip, 12)

    lift = build.girth * abs(math.sin(math.radians(pose.spin))) - pose.drop * legs

    def placed(frame: Frame) -> Frame:
        origin = hip + (frame.origin - hip).tilted(pose.spin) + UP * lift
        return Frame(origin * zoom, *(axis.tilted(pose.spin) * zoom for axis in (frame.x, frame.y, frame.z)))

    skeleton = {name: placed(frame) for name, frame in bones.items()}
    # On whole pixels the head keeps one outline from frame to frame.
    centre = skeleton["head"].origin
    skeleton["head"] = replace(skeleton["head"], origin=Vec(round(centre.x), round(centre.y), centre.z))
    return skeleton


def _arm(build: Build, pose: Pose, side: str, chest: Frame) -> Skeleton:
    sign = SIDES[side]
    shoulder = chest.point((0, -2, sign * build.shoulders))
    reach = Vec(*getattr(pose, side + "hand")) * ((build.arm + build.forearm) / _POSED_ARM)
    wrist = replace(chest.origin + reach, z=shoulder.z + (6 if sign > 0 else 3))
    elbow_side = (wrist - shoulder).unit().tilted(90) * getattr(pose, side + "elbow") + Vec(0, 0, sign * 0.4)
    upper, lower = _limb(shoulder, wrist, build.arm, build.forearm, elbow_side, front=-1)
    bones = {"arm": upper, "forearm": lower, "hand": lower.moved((0, -build.forearm, 0))}
    return _sided(bones, side)


def _leg(build: Build, pose: Pose, side: str, pelvis: Frame, scale: float) -> Skeleton:
    sign = SIDES[side]
    socket = pelvis.point((0, 0, sign * build.hips))
    sole = Vec(*getattr(pose, side + "foot")) * scale
    ankle = Vec(sole.x, sole.y + _ANKLE_HEIGHT, socket.z + sign * 2)
    # A leg that stands behind the body splays toward the viewer.
    lifted = 1.0 if pose.spin else min(sole.y / 9, 1)
    splay = min(max((socket.x - ankle.x) / 12, 0), 1) * (1 - lifted)
    knee_side = (ankle - socket).unit().tilted(-90) + Vec(0, 0, sign * 0.2 + splay * 0.9)
    upper, lower = _limb(socket, ankle, build.thigh, build.shin, knee_side, front=1)
    if not pose.spin and lower.origin.y < _KNEE_RADIUS:  # Turning the knee out lifts it off the floor.
        upper, lower = _limb(socket, ankle, build.thigh, build.shin, knee_side + Vec(0, 0, 1.2), front=1)
    shin_tilt = math.degrees(math.atan2(lower.y.x, lower.y.y))
    foot = Frame.upright(lower.point((0, -build.shin, 0)), (shin_tilt + pose.toes) * lifted, 10 + splay * 40)
    return _sided({"thigh": upper, "shin": lower, "foot": foot}, side)


def _limb(root: Vec, target: Vec, upper: float, lower: float, bend: Vec, front: int) -> tuple[Frame, Frame]:
    """Two bones from `root` to `target`, whose joint gives way toward `bend`."""
    along = (target - root).unit()
    stretch = min(max((target - root).length() / (upper + lower), 1), _MAX_STRETCH)
    span = min(max((target - root).length() / stretch, abs(upper - lower) + 1), upper + lower)
    near = (span * span + upper * upper - lower * lower) / (2 * span)
    outward = bend.across(along)
    joint = root + along * (near * stretch) + outward * math.sqrt(max(upper * upper - near * near, 0))
    hinge = along.cross(outward) * front

    def bone(start: Vec, end: Vec, length: float) -> Frame:
        up = (start - end) * (1 / length)
        return Frame(start, up.unit().cross(hinge), up, hinge)

    return bone(root, joint, upper), bone(joint, root + along * (span * stretch), lower)


def _sided(bones: Skeleton, side: str) -> Skeleton:
    """Names the bones of one side. Their z axes point away from the body, so one shape fits both sides."""
    return {side + name: frame.stretched((1, 1, SIDES[side])) for name, frame in bones.items()}
