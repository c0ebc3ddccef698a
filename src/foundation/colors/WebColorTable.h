#pragma once

// The 147 extended colour keywords of CSS, as X(name, 0xRRGGBB).
// clang-format off
#define WEB_COLOR_TABLE(X) \
    X(aliceBlue, 0xF0F8FF)            X(antiqueWhite, 0xFAEBD7)         X(aqua, 0x00FFFF) \
    X(aquamarine, 0x7FFFD4)           X(azure, 0xF0FFFF)                X(beige, 0xF5F5DC) \
    X(bisque, 0xFFE4C4)               X(black, 0x000000)                X(blanchedAlmond, 0xFFEBCD) \
    X(blue, 0x0000FF)                 X(blueViolet, 0x8A2BE2)           X(brown, 0xA52A2A) \
    X(burlywood, 0xDEB887)            X(cadetBlue, 0x5F9EA0)            X(chartreuse, 0x7FFF00) \
    X(chocolate, 0xD2691E)            X(coral, 0xFF7F50)                X(cornflowerBlue, 0x6495ED) \
    X(cornsilk, 0xFFF8DC)             X(crimson, 0xDC143C)              X(cyan, 0x00FFFF) \
    X(darkBlue, 0x00008B)             X(darkCyan, 0x008B8B)             X(darkGoldenrod, 0xB8860B) \
    X(darkGray, 0xA9A9A9)             X(darkGreen, 0x006400)            X(darkGrey, 0xA9A9A9) \
    X(darkKhaki, 0xBDB76B)            X(darkMagenta, 0x8B008B)          X(darkOlivegreen, 0x556B2F) \
    X(darkOrange, 0xFF8C00)           X(darkOrchid, 0x9932CC)           X(darkRed, 0x8B0000) \
    X(darkSalmon, 0xE9967A)           X(darkSeagreen, 0x8FBC8F)         X(darkSlateblue, 0x483D8B) \
    X(darkSlategray, 0x2F4F4F)        X(darkSlategrey, 0x2F4F4F)        X(darkTurquoise, 0x00CED1) \
    X(darkViolet, 0x9400D3)           X(deepPink, 0xFF1493)             X(deepSkyblue, 0x00BFFF) \
    X(dimGray, 0x696969)              X(dimGrey, 0x696969)              X(dodgerBlue, 0x1E90FF) \
    X(fireBrick, 0xB22222)            X(floralWhite, 0xFFFAF0)          X(forestGreen, 0x228B22) \
    X(fuchsia, 0xFF00FF)              X(gainsboro, 0xDCDCDC)            X(ghostWhite, 0xF8F8FF) \
    X(gold, 0xFFD700)                 X(goldenrod, 0xDAA520)            X(gray, 0x808080) \
    X(green, 0x008000)                X(greenYellow, 0xADFF2F)          X(grey, 0x808080) \
    X(honeydew, 0xF0FFF0)             X(hotPink, 0xFF69B4)              X(indianRed, 0xCD5C5C) \
    X(indigo, 0x4B0082)               X(ivory, 0xFFFFF0)                X(khaki, 0xF0E68C) \
    X(lavender, 0xE6E6FA)             X(lavenderBlush, 0xFFF0F5)        X(lawnGreen, 0x7CFC00) \
    X(lemonChiffon, 0xFFFACD)         X(lightBlue, 0xADD8E6)            X(lightCoral, 0xF08080) \
    X(lightCyan, 0xE0FFFF)            X(lightGoldenrodyellow, 0xFAFAD2) X(lightGray, 0xD3D3D3) \
    X(lightGreen, 0x90EE90)           X(lightGrey, 0xD3D3D3)            X(lightPink, 0xFFB6C1) \
    X(lightSalmon, 0xFFA07A)          X(lightSeagreen, 0x20B2AA)        X(lightSkyblue, 0x87CEFA) \
    X(lightSlategray, 0x778899)       X(lightSlategrey, 0x778899)       X(lightSteelblue, 0xB0C4DE) \
    X(lightYellow, 0xFFFFE0)          X(lime, 0x00FF00)                 X(limeGreen, 0x32CD32) \
    X(linen, 0xFAF0E6)                X(magenta, 0xFF00FF)              X(maroon, 0x800000) \
    X(mediumAquamarine, 0x66CDAA)     X(mediumBioletRed, 0xC71585)      X(mediumBlue, 0x0000CD) \
    X(mediumOrchid, 0xBA55D3)         X(mediumPurple, 0x9370DB)         X(mediumSeaGreen, 0x3CB371) \
    X(mediumSlateBlue, 0x7B68EE)      X(mediumSpringGreen, 0x00FA9A)    X(mediumTurquoise, 0x48D1CC) \
    X(midnightBlue, 0x191970)         X(mintCream, 0xF5FFFA)            X(mistyRose, 0xFFE4E1) \
    X(moccasin, 0xFFE4B5)             X(navajoWhite, 0xFFDEAD)          X(navy, 0x000080) \
    X(oldLace, 0xFDF5E6)              X(olive, 0x808000)                X(oliveDrab, 0x6B8E23) \
    X(orange, 0xFFA500)               X(orangeRed, 0xFF4500)            X(orchid, 0xDA70D6) \
    X(paleGoldenrod, 0xEEE8AA)        X(paleGreen, 0x98FB98)            X(paleTurquoise, 0xAFEEEE) \
    X(paleVioletRed, 0xDB7093)        X(papayaWhip, 0xFFEFD5)           X(peachPuff, 0xFFDAB9) \
    X(peru, 0xCD853F)                 X(pink, 0xFFC0CB)                 X(plum, 0xDDA0DD) \
    X(powderBlue, 0xB0E0E6)           X(purple, 0x800080)               X(red, 0xFF0000) \
    X(rosyBrown, 0xBC8F8F)            X(royalBlue, 0x4169E1)            X(saddleBrown, 0x8B4513) \
    X(salmon, 0xFA8072)               X(sandyBrown, 0xF4A460)           X(seaGreen, 0x2E8B57) \
    X(seaShell, 0xFFF5EE)             X(sienna, 0xA0522D)               X(silver, 0xC0C0C0) \
    X(skyBlue, 0x87CEEB)              X(slateBlue, 0x6A5ACD)            X(slateGray, 0x708090) \
    X(slateGrey, 0x708090)            X(snow, 0xFFFAFA)                 X(springGreen, 0x00FF7F) \
    X(steelBlue, 0x4682B4)            X(tan, 0xD2B48C)                  X(teal, 0x008080) \
    X(thistle, 0xD8BFD8)              X(tomato, 0xFF6347)               X(turquoise, 0x40E0D0) \
    X(violet, 0xEE82EE)               X(wheat, 0xF5DEB3)                X(white, 0xFFFFFF) \
    X(whiteSmoke, 0xF5F5F5)           X(yellow, 0xFFFF00)               X(yellowGreen, 0x9ACD32)
// clang-format on
