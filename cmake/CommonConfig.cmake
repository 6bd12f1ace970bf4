# SPDX-License-Identifier: GPL-3.0-or-later
# What every target of the tree is compiled with: the warnings, and Qt's
# switches that turn its implicit conversions and old API into errors. A text
# that reaches a QString from a char array must say its encoding, a connect
# must name the object whose life bounds it, and nothing deprecated by the
# Qt that Debian 12 ships may be used.
add_library(velt_common_config INTERFACE)

target_compile_options(velt_common_config INTERFACE
  -Wall
  -Wextra
  -Wpedantic
  -Wnon-virtual-dtor
  -Woverloaded-virtual
  -Wcast-qual
)

target_compile_definitions(velt_common_config INTERFACE
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  # Qt 6.7 and later refuse a connect without a context object; the Qt of
  # Debian 12 does not know the switch yet, and the tree has no such connect.
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER
)
