// SPDX-FileCopyrightText: 2026 The Locator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map/Shapes.h"

#include <GeographicLib/Geodesic.hpp>

#include <cmath>
#include <numbers>

namespace map {

namespace {

constexpr int kDeepest = 12;          // halvings of one edge
constexpr int kCrossingSteps = 40;    // bisections for where an edge meets the cap
constexpr double kArcStepDegrees = 2; // of every circle: arcs along the cap's follow its circle as drawn

geo::Position Between(geo::Position a, geo::Position b, double t)
{
    double lonB = b.lon;
    if (lonB - a.lon > 180)
        lonB -= 360;
    else if (lonB - a.lon < -180)
        lonB += 360;
    double lon = a.lon + (lonB - a.lon) * t;
    lon = lon > 180 ? lon - 360 : lon < -180 ? lon + 360 : lon;
    return {lon, a.lat + (b.lat - a.lat) * t};
}

double Wrapped180(double degrees)
{
    return std::remainder(degrees, 360.0);
}

double OffChord(Xy a, Xy b, Xy m)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return std::hypot(m.x - a.x, m.y - a.y);
    return std::abs(dx * (m.y - a.y) - dy * (m.x - a.x)) / length;
}

double SignedArea(const Polyline &curve)
{
    double twice = 0;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Xy &p = curve[i];
        const Xy &q = curve[(i + 1) % curve.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2;
}

} // namespace

struct Shaper::Vertex {
    geo::Position position;
    Xy xy;
    bool inside; // within the cap's inner circle
};

Shaper::Shaper(const Projection &projection, double tolerance)
    : projection_(projection), tolerance_(tolerance), innerKm_(projection.RimKm() - kCapKm)
{
}

Shaper::Vertex Shaper::At(geo::Position position) const
{
    const Xy xy = projection_.Forward(position);
    return {position, xy, RadiusOf(xy) <= innerKm_};
}

Shaper::Vertex Shaper::Crossing(const Vertex &in, const Vertex &out) const
{
    double low = 0;
    double high = 1;
    Vertex last = in;
    for (int i = 0; i < kCrossingSteps; ++i) {
        const double middle = (low + high) / 2;
        const Vertex v = At(Between(in.position, out.position, middle));
        if (v.inside) {
            low = middle;
            last = v;
        } else {
            high = middle;
        }
    }
    // On the circle itself, so that the arc around starts where the edge ends.
    const double radius = RadiusOf(last.xy);
    if (radius > 0)
        last.xy = {last.xy.x * innerKm_ / radius, last.xy.y * innerKm_ / radius};
    last.inside = true;
    return last;
}

// Appends b, and what lies between a and b, to out.
void Shaper::Edge(const Vertex &a, const Vertex &b, std::vector<Vertex> &out, int depth) const
{
    if (depth < kDeepest) {
        const Vertex middle = At(Between(a.position, b.position, 0.5));
        const bool split = a.inside != b.inside || middle.inside != a.inside ||
                           (a.inside && OffChord(a.xy, b.xy, middle.xy) > tolerance_);
        if (split) {
            Edge(a, middle, out, depth + 1);
            Edge(middle, b, out, depth + 1);
            return;
        }
    } else if (a.inside != b.inside) {
        out.push_back(a.inside ? Crossing(a, b) : Crossing(b, a));
    }
    out.push_back(b);
}

std::vector<Shaper::Vertex> Shaper::Traced(std::span<const geo::Position> points, bool closed) const
{
    std::vector<Vertex> out;
    if (points.empty())
        return out;
    const Vertex first = At(points.front());
    out.push_back(first);
    Vertex previous = first;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vertex v = At(points[i]);
        Edge(previous, v, out, 0);
        previous = v;
    }
    if (closed) {
        Edge(previous, first, out, 0);
        out.pop_back(); // the first again
    }
    return out;
}

std::vector<Polyline> Shaper::Line(std::span<const geo::Position> points) const
{
    std::vector<Polyline> pieces(1);
    for (const Vertex &v : Traced(points, false))
        if (v.inside)
            pieces.back().push_back(v.xy);
        else if (!pieces.back().empty())
            pieces.emplace_back();
    std::erase_if(pieces, [](const Polyline &piece) { return piece.size() < 2; });
    return pieces;
}

// The cap's circle from where the run leaves to where it comes back, as far
// round as the run winds about the antipode: a bearing from home turns the
// other way round as a bearing from the antipode.
void Shaper::Arc(const std::vector<Vertex> &run, Polyline &curve) const
{
    const geo::Position antipode = projection_.Antipode();
    const auto &earth = GeographicLib::Geodesic::WGS84();
    double winding = 0;
    double previous = 0;
    for (std::size_t i = 0; i < run.size(); ++i) {
        double metres = 0;
        double azimuth = 0;
        double back = 0;
        earth.Inverse(antipode.lat, antipode.lon, run[i].position.lat, run[i].position.lon, metres, azimuth, back);
        if (i > 0)
            winding += Wrapped180(azimuth - previous);
        previous = azimuth;
    }
    const double leave = BearingOf(run.front().xy);
    const double back = BearingOf(run.back().xy);
    const double sweep = -winding + Wrapped180(back - leave - -winding);
    const int steps = static_cast<int>(std::ceil(std::abs(sweep) / kArcStepDegrees));
    for (int i = 1; i < steps; ++i)
        curve.push_back(Along(leave + sweep * i / steps, innerKm_));
}

std::vector<Polyline> Shaper::Region(std::span<const geo::Position> ring) const
{
    const std::vector<Vertex> traced = Traced(ring, true);
    std::size_t start = 0;
    while (start < traced.size() && !traced[start].inside)
        ++start;
    if (start == traced.size())
        return {};
    Polyline curve;
    std::vector<Vertex> run; // of the cap, from the crossing out to the crossing back
    for (std::size_t k = 0; k <= traced.size(); ++k) {
        const Vertex &v = traced[(start + k) % traced.size()];
        if (!v.inside) {
            if (run.empty())
                run.push_back(traced[(start + k - 1) % traced.size()]);
            run.push_back(v);
            continue;
        }
        if (!run.empty()) {
            run.push_back(v);
            Arc(run, curve);
            run.clear();
        }
        if (k < traced.size())
            curve.push_back(v.xy);
    }
    const double area = SignedArea(curve);
    // Too small to tell which way it turns, it covers too little to draw.
    if (curve.size() < 3 || std::abs(area) < tolerance_ * tolerance_)
        return {};
    std::vector<Polyline> curves;
    // Turned clockwise, the ring holds the antipode: the disc without its inside.
    if (area < 0)
        curves.push_back(Circle());
    curves.push_back(std::move(curve));
    return curves;
}

Polyline Shaper::Circle() const
{
    return CircleAbout(innerKm_);
}

Polyline CircleAbout(double km)
{
    const int steps = static_cast<int>(360 / kArcStepDegrees);
    Polyline circle;
    for (int i = 0; i < steps; ++i)
        circle.push_back(Along(-360.0 * i / steps, km));
    return circle;
}

} // namespace map
