# cmake -DOUT=<file.cpp> -DSOURCES=<a.sql;b.sql> -P embed_sql.cmake: the SQL files, in the order
# given, as the text that tools::writeDesignSql() returns.
set(text "")
foreach(src ${SOURCES})
    file(READ ${src} part)
    string(APPEND text "${part}\n")
endforeach()
file(WRITE ${OUT}.part
    "// Made at build time from data/write/*.sql: do not edit.\n"
    "#include \"tools/write_design.h\"\n\n"
    "namespace tools {\n\n"
    "const char* writeDesignSql() {\n"
    "    static const char* const text = R\"kestro_sql(${text})kestro_sql\";\n"
    "    return text;\n"
    "}\n\n"
    "}  // namespace tools\n")
file(COPY_FILE ${OUT}.part ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.part)
