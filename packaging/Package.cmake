# The Debian package, built by scripts/package.sh with CPack: the install
# layout above under /usr, dependencies computed from the linked libraries,
# and maintainer scripts that bring the desktop's menu, icon and file-type
# databases up to date.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvell)
set(CPACK_PACKAGE_VENDOR "The TORVELL developers")
set(CPACK_PACKAGE_CONTACT "The TORVELL developers <torvell@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "analysis of measured series: graphs, smoothing, phase portraits")
set(CPACK_PACKAGE_DESCRIPTION [[
TORVELL is a desktop tool set for looking at measured series: columns of
numbers kept in a spreadsheet workbook, in TORVELL's own data-base file or
in a plain text file.
.
TORVELL system draws the columns of a table as time graphs, raw or smoothed
by a least-squares polynomial or a natural cubic spline and optionally
differentiated, as phase and pseudo-phase portraits and as five stacked
graphs, at once or animated. TORVELL converter turns workbooks, data bases
and text files into data bases or workbooks. Plot studio makes series from
a formula of x, from a curve drawn with the mouse or from a bitmap.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# One script refreshes the databases, run once the files are in place and
# again once they are gone.
foreach(script_step postinst:configure:installed postrm:remove:removed)
  string(REPLACE ":" ";" script_step ${script_step})
  list(GET script_step 0 SCRIPT)
  list(GET script_step 1 STEP)
  list(GET script_step 2 DONE)
  configure_file(debian/refresh-databases.in ${CMAKE_CURRENT_BINARY_DIR}/debian/${SCRIPT} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  list(APPEND CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/debian/${SCRIPT})
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package's change log, compressed as Debian keeps it.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
configure_file(changelog.in ${changelog} @ONLY)
torvell_compress(${changelog})
install(FILES ${changelog}.gz DESTINATION share/doc/torvell)

set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
