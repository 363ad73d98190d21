/*
 * Works out the longer operations on the maths types: smoothing, rotations, colour text, box
 * growth and matrices. The vector SmoothDamps run the scalar one on each axis, and the only state
 * between calls is the velocity the caller passes back in. Euler builds its result from AngleAxis
 * and the quaternion product, and eulerAngles reverses it by reading cells of the matching
 * rotation matrix. Products apply their right operand first, for quaternions and matrices alike.
 * TRS and the quaternion-vector product assume a unit quaternion and do not normalise it.
 */
#include "engine/core/Math.h"

#include <cstdio>

namespace engine {

// From 0 towards 10 at rest, with smoothTime 1, deltaTime 0.1 and the speed cap out of reach:
// omega is 2, x 0.2, exp about 0.819, change -10 and temp -2, so the result is about 0.17 and
// velocity about 3.28.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of e^-x. It stays between 0 and 1 for any positive x, so a long frame
  // damps harder instead of blowing up.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Capping the distance caps the speed. The target is then pulled in to match, which is why
  // originalTo keeps the real one for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    // Output now equals the target, so velocity comes out as 0 and the next call starts from rest.
    // The deltaTime test avoids 0 / 0 on a paused frame.
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

// From (0,0) to (3,4) with maxDelta 1, the length is 5 and the result (0.6, 0.8). A negative
// maxDelta moves away from the target; the zero-length test is there for that case, where the
// first test would let a division by zero through.
Vector2 Vector2::MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
  Vector2 d = target - cur;
  float m = d.magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return cur + d / m * maxDelta;
}

// Each axis is its own spring, so maxSpeed limits x and y separately rather than the length of the
// combined motion.
Vector2 Vector2::SmoothDamp(Vector2 cur, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float dt) {
  return {Mathf::SmoothDamp(cur.x, target.x, velocity.x, smoothTime, maxSpeed, dt),
          Mathf::SmoothDamp(cur.y, target.y, velocity.y, smoothTime, maxSpeed, dt)};
}

Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
  Vector3 d = target - cur;
  float m = d.magnitude();
  if (m <= maxDelta || m == 0.0f) return target;
  return cur + d / m * maxDelta;
}

// As in Vector2, the speed cap and the overshoot stop act on each axis alone.
Vector3 Vector3::SmoothDamp(Vector3 cur, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float dt) {
  return {Mathf::SmoothDamp(cur.x, target.x, velocity.x, smoothTime, maxSpeed, dt),
          Mathf::SmoothDamp(cur.y, target.y, velocity.y, smoothTime, maxSpeed, dt),
          Mathf::SmoothDamp(cur.z, target.z, velocity.z, smoothTime, maxSpeed, dt)};
}

// A quaternion stores half the angle: 90 degrees about z gives (0, 0, 0.7071, 0.7071). The axis
// may have any length well above zero, since it is normalised first.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  Quaternion qx = AngleAxis(ex, {1, 0, 0});
  Quaternion qy = AngleAxis(ey, {0, 1, 0});
  Quaternion qz = AngleAxis(ez, {0, 0, 1});
  return qy * qx * qz;
}

// fmod keeps the sign, so -90 becomes 270. Values a hair under 360 become 0, otherwise rounding
// noise such as -0.00001 would read as a full turn.
static float NormalizeAngle(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9999f) a = 0.0f;
  return a;
}

// In R, m12 is -sin x, m02 / m22 is tan y and m10 / m11 is tan z. The x angle comes from asin and
// so lies within 90 degrees of zero before wrapping: Euler(100, 0, 0) reads back as the equivalent
// (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  const Quaternion q = normalized();
  const float m12 = 2.0f * (q.y * q.z - q.w * q.x);  // row 1, col 2
  float sx = -m12;
  // Rounding can push the sine just past 1, where asin returns NaN.
  sx = Mathf::Clamp(sx, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  // Beyond about 89.2 degrees of x, cos x is nearly zero and scales all four cells below, leaving
  // atan2 little but rounding noise.
  if (std::fabs(sx) < 0.9999f) {
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // With y taken as 0, the first row of R is (cos z, -sin z, 0). Euler(90, 30, 50) therefore
    // reads back as (90, 0, 20), the same rotation.
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ay = 0.0f;  // gimbal lock: fold the y turn into z
    az = std::atan2(-m01, m00);
  }
  return {NormalizeAngle(ax * Mathf::Rad2Deg), NormalizeAngle(ay * Mathf::Rad2Deg),
          NormalizeAngle(az * Mathf::Rad2Deg)};
}

// Hamilton product. Order matters: a * b turns by b first, then by a.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Same result as q * v * inverse(q) for a unit q, with two cross products instead of two
// quaternion products. For 90 degrees about z and v = (1,0,0), t is (0, 1.414, 0) and the result
// (0, 1, 0).
Vector3 Quaternion::operator*(const Vector3& v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Dividing by the squared length makes this a true inverse for non-unit input too; the all-zero
// quaternion has none and gives identity.
Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (n <= 0) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-8f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation. A negative dot product means b is the farther of the two, so
  // its sign is flipped to avoid the long way round.
  float s = Dot(a, b) < 0 ? -1.0f : 1.0f;
  Quaternion r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
               a.w + (b.w * s - a.w) * t};
  return r.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  Quaternion bb = b;
  if (d < 0) { d = -d; bb = {-b.x, -b.y, -b.z, -b.w}; }
  // Below about 1.8 degrees between the two, sin(th) nears zero and the division loses precision,
  // while Lerp is practically the same. This also catches a d rounded above 1, which acos cannot
  // take.
  if (d > 0.9995f) return Lerp(a, bb, t);
  float th = std::acos(d);
  float s0 = std::sin((1 - t) * th) / std::sin(th), s1 = std::sin(t * th) / std::sin(th);
  return Quaternion{a.x * s0 + bb.x * s1, a.y * s0 + bb.y * s1, a.z * s0 + bb.z * s1, a.w * s0 + bb.w * s1}
      .normalized();
}

// The absolute value treats q and -q as equal, so the result lies in 0 to 180. acos gives half the
// turn, hence the doubling. Differences under about 0.16 degrees read as exactly 0.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

bool Color::TryParseHtml(const std::string& text, Color& out) {
  std::string s = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
  if (s.size() != 6 && s.size() != 8) return false;
  // Alpha starts at 255, so six-digit text is opaque: "#FF8000" gives 255, 128, 0, 255.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size() / 2; ++i) {
    unsigned byte = 0;
    for (size_t k = 0; k < 2; ++k) {
      char c = s[i * 2 + k];
      unsigned d;
      if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
      else return false;
      // High digit first: "8F" is 8 * 16 + 15 = 143.
      byte = byte * 16 + d;
    }
    v[i] = byte;
  }
  // Written only after every digit has parsed, so a failed call leaves out untouched.
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

// Clamping comes before packing so that a channel above 1 cannot spill into its neighbour's byte.
// (1, 0.5, 0, 1) packs to 0xFF8000FF.
uint32_t Color::ToRGBA8() const {
  auto b8 = [](float f) { return static_cast<uint32_t>(Mathf::RoundToInt(Mathf::Clamp01(f) * 255.0f)); };
  return (b8(r) << 24) | (b8(g) << 16) | (b8(b) << 8) | b8(a);
}

std::string Color::ToHexRGBA() const {
  // Eight digits and the terminator. The zero padding keeps the length fixed even when red is 0.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", ToRGBA8());
  return buf;
}

// The box only grows. A default Bounds is a point at the origin, so growing one from there keeps
// the origin inside.
void Bounds::Encapsulate(Vector3 p) {
  Vector3 mn = min(), mx = max();
  mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
  mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
  SetMinMax(mn, mx);
}

// Boxes that merely touch count as intersecting, unlike Rect::Overlaps.
bool Bounds::Intersects(const Bounds& b) const {
  Vector3 a0 = min(), a1 = max(), b0 = b.min(), b1 = b.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
// times its scale; the fourth is the position.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 m;
  const float x = r.x, y = r.y, z = r.z, w = r.w;
  const float xx = x * x, yy = y * y, zz = z * z, xy = x * y, xz = x * z, yz = y * z, wx = w * x, wy = w * y,
              wz = w * z;
  m.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
  m.at(1, 0) = (2 * (xy + wz)) * s.x;
  m.at(2, 0) = (2 * (xz - wy)) * s.x;
  m.at(0, 1) = (2 * (xy - wz)) * s.y;
  m.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
  m.at(2, 1) = (2 * (yz + wx)) * s.y;
  m.at(0, 2) = (2 * (xz + wy)) * s.z;
  m.at(1, 2) = (2 * (yz - wx)) * s.z;
  m.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  m.at(0, 3) = t.x;
  m.at(1, 3) = t.y;
  m.at(2, 3) = t.z;
  m.at(3, 0) = m.at(3, 1) = m.at(3, 2) = 0;
  m.at(3, 3) = 1;
  return m;
}

// For affine matrices, (a * b) applied to a point equals a applied to the result of b, so a
// parent's matrix goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
      r.at(i, j) = s;
    }
  return r;
}

// Ignores the bottom row and does no perspective divide, so it suits only affine matrices such as
// TRS builds.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, for directions and offsets: moving an object does not change
// which way it points.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // General 4x4 inverse (cofactors); affine matrices are the common case.
  const float* a = m;
  float inv[16];
  // inv collects the transposed cofactors, not yet divided by the determinant. The flat indices
  // work for column-major storage because inverting a transpose gives the transposed inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along a[0..3], reusing cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // Very small scales land here as well: a uniform scale of 1e-7 has a determinant of 1e-21 and
  // yields identity.
  if (std::fabs(det) < 1e-20f) return r;  // singular (zero scale): identity keeps callers sane
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace engine
