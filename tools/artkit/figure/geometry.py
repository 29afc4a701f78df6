"""Vectors and local frames. x runs the way the figure faces, y up, z toward the viewer."""

from __future__ import annotations

import math
from collections.abc import Sequence
from dataclasses import dataclass


@dataclass(frozen=True, slots=True)
class Vec:
    x: float = 0
    y: float = 0
    z: float = 0

    def __add__(self, other: Vec) -> Vec:
        return Vec(self.x + other.x, self.y + other.y, self.z + other.z)

    def __sub__(self, other: Vec) -> Vec:
        return Vec(self.x - other.x, self.y - other.y, self.z - other.z)

    def __mul__(self, factor: float) -> Vec:
        return Vec(self.x * factor, self.y * factor, self.z * factor)

    def dot(self, other: Vec) -> float:
        return self.x * other.x + self.y * other.y + self.z * other.z

    def cross(self, other: Vec) -> Vec:
        return Vec(
            self.y * other.z - self.z * other.y,
            self.z * other.x - self.x * other.z,
            self.x * other.y - self.y * other.x,
        )

    def length(self) -> float:
        return math.sqrt(self.dot(self))

    def unit(self) -> Vec:
        return self * (1 / (self.length() or 1))

    def across(self, axis: Vec) -> Vec:
        """The unit vector nearest to this one that is square to the unit vector `axis`."""
        return (self - axis * self.dot(axis)).unit()

    def tilted(self, degrees: float) -> Vec:
        """Turned clockwise in the picture, which tips a standing figure forward."""
        sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        return Vec(self.x * cosine + self.y * sine, self.y * cosine - self.x * sine, self.z)


UP = Vec(0, 1, 0)


@dataclass(frozen=True, slots=True)
class Frame:
    origin: Vec
    x: Vec
    y: Vec
    z: Vec

    @staticmethod
    def upright(origin: Vec, tilt: float, yaw: float) -> Frame:
        """A frame whose front is turned `yaw` degrees toward the viewer, then tilted."""
        sine, cosine = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
        return Frame(origin, Vec(cosine, 0, sine).tilted(tilt), UP.tilted(tilt), Vec(-sine, 0, cosine).tilted(tilt))

    def direction(self, local: Sequence[float]) -> Vec:
        return self.x * local[0] + self.y * local[1] + self.z * local[2]

    def point(self, local: Sequence[float]) -> Vec:
        return self.origin + self.direction(local)

    def stretched(self, size: Sequence[float]) -> Frame:
        return Frame(self.origin, self.x * size[0], self.y * size[1], self.z * size[2])

    def moved(self, local: Sequence[float]) -> Frame:
        return Frame(self.point(local), self.x, self.y, self.z)

    def duals(self) -> tuple[Vec, Vec, Vec]:
        """The vectors whose dot products with an offset from the origin give its local coordinates."""
        scale = 1 / self.x.dot(self.y.cross(self.z))
        return self.y.cross(self.z) * scale, self.z.cross(self.x) * scale, self.x.cross(self.y) * scale
