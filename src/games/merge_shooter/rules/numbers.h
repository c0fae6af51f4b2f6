#pragma once

namespace mm::merge_shooter {

// A tile's number is a power of two from 2 to 4096, or one of these.
inline constexpr int kJoker = -1;
inline constexpr int kCameraNumber = 13;

inline constexpr int kLowestNumber = 2;
inline constexpr int kHighestNumber = 4096;
// The numbers that a board's random tiles take never pass this, unless the lowest is higher.
inline constexpr int kHighestRandomNumber = 32;
// The twelve numbers, the joker and the camera: the faces that tiles show.
inline constexpr int kNumberFaces = 12;
inline constexpr int kJokerFace = 12;
inline constexpr int kCameraFace = 13;
inline constexpr int kFaceCount = 14;

bool IsTileNumber(int number);
// 0 for 2 up to 11 for 4096, the joker's and the camera's face after them.
int FaceOf(int number);

}  // namespace mm::merge_shooter
