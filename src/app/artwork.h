#pragma once

#include <QLatin1String>
#include <QString>

// The program's icons and its background picture, by name, from the resources. They are
// drawn as SVG; the Windows build's Qt carries no SVG plug-ins, so that build embeds PNGs
// drawn from the same files when it is built, each with an @2x copy that QIcon picks by
// itself on a high-density screen.
#ifdef Q_OS_WIN
inline constexpr char kArtworkSuffix[] = ".png";
#else
inline constexpr char kArtworkSuffix[] = ".svg";
#endif

inline QString iconFile(QLatin1String name) {
    return QLatin1String(":/icons/") + name + QLatin1String(kArtworkSuffix);
}

inline QString pictureFile(QLatin1String name) {
    return QLatin1String(":/pictures/") + name + QLatin1String(kArtworkSuffix);
}
