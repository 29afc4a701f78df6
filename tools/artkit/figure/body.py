"""What a figure is made of: shapes hung on bones, and their pixels in a pose."""

import math
from collections.abc import Iterator, Sequence
from dataclasses import dataclass

from . import solids
from .geometry import UP, Frame, Vec
from .pose import SIDES, Pose, Skeleton
from .solids import Fragment

# The part of the body that each bone belongs to. Parts are outlined against each other and get their own boxes.
_PARTS = {"pelvis": "trunk", "waist": "trunk", "chest": "trunk", "head": "head", "tool": "tool"} | {
    side + bone: side + limb
    for side in SIDES
    for limb, bones in (("arm", ("arm", "forearm", "hand")), ("leg", ("thigh", "shin", "foot")))
    for bone in bones
}

# The part of hair and cloth, which cannot be hit.
LOOSE = "loose"


@dataclass(frozen=True)
class Shape:
    """One of `tube`, `ball`, `block`, `rock` and `ribbon` gives the kind. Places are in the bone's frame."""

    on: str  # a bone; a limb bone without its side means both
    of: str  # a material
    tube: Sequence[Sequence[float]] = ()  # (x, y, z, radius) of each joint
    ball: Sequence[float] = ()  # the centre, as for block and rock
    block: Sequence[float] = ()
    rock: Sequence[float] = ()
    ribbon: Sequence[float] = ()  # where it is tied on
    size: Sequence[float] = ()  # half extents; for a ribbon, the radius at each joint
    cuts: Sequence[Sequence[float]] = ()  # planes that trim a ball
    capped: bool = True  # whether a tube or ribbon has round ends
    plump: float = 1
    sprout: Sequence[float] = (0, -1, 0)  # the way a ribbon starts; a longer vector is stiffer
    link: float = 5  # between a ribbon's joints
    sway: float = 1
    paired: bool = False  # repeats the shape on the figure's other side
    when: str = ""  # shown only while the hand has this form
    shiny: bool = False
    light: float = 0  # added to the light it gets


def bones_of(shape: Shape, pose: Pose, skeleton: Skeleton) -> Iterator[tuple[str, Frame]]:
    """The part and frame of every copy of a shape."""
    forms = dict(zip(SIDES, pose.hands.split()))
    for bone in [shape.on] if shape.on in skeleton else [side + shape.on for side in SIDES]:
        if not shape.when or shape.when == forms[bone[0]]:
            part = LOOSE if shape.ribbon else _PARTS[bone]
            yield part, skeleton[bone]
            if shape.paired:
                yield part, skeleton[bone].stretched((1, 1, -1))


def fragments(shape: Shape, frame: Frame, wind: Vec, phase: float, seed: int) -> Iterator[Fragment]:
    if shape.ball:
        return solids.ball(frame.moved(shape.ball).stretched(shape.size), shape.cuts)
    if shape.block or shape.rock:
        faces = solids.BLOCK_FACES if shape.block else solids.rock_faces(seed)
        return solids.polyhedron(frame.moved(shape.block or shape.rock).stretched(shape.size), faces)
    zoom = frame.z.length()
    if shape.ribbon:
        joints = _drape(shape, frame, wind, phase * math.tau + seed)
        radii = [radius * zoom for radius in shape.size]
    else:
        joints = [frame.point(joint) for joint in shape.tube]
        radii = [joint[3] * zoom for joint in shape.tube]
    last = len(joints) - 2
    return (
        fragment
        for at in range(last + 1)
        for fragment in solids.tube(
            joints[at], joints[at + 1], (radii[at], radii[at + 1]), shape.capped or 0 < at < last, shape.plump
        )
    )


def _drape(shape: Shape, frame: Frame, wind: Vec, angle: float) -> list[Vec]:
    """The joints of a ribbon, which gives way to gravity and wind and carries a wave toward its tip."""
    zoom = frame.z.length()
    joints = [frame.point(shape.ribbon)]
    sprout = frame.direction(shape.sprout) * (1 / zoom)
    pull = wind * shape.sway - UP
    for link, radius in enumerate(shape.size[1:]):
        wave = math.sin(angle - link * 1.1) * shape.sway * min(5 + link * 3 + wind.length() * 7, 32)
        joint = joints[-1] + (sprout * 0.5**link + pull).unit().tilted(wave) * (shape.link * zoom)
        if joint.y < radius and joints[0].y > 0:  # It has met the floor and slides along it.
            joint = Vec(joints[-1].x + math.copysign(shape.link, joint.x - joints[-1].x), radius, joint.z)
        joints.append(joint)
    return joints
