// A Linux program that writes and reads a table through pxlib, an independent implementation of the format.
//   peer write FILE   makes a table of the columns Name (30 characters) and Number (16 bits)
//   peer print FILE   prints such a table's rows
#include <paradox.h>

#include <stdio.h>
#include <string.h>

enum
{
    NameSize = 30,
    NumberSize = 2,
    RowCount = 150
};

static int Write(pxdoc_t* document, const char* path)
{
    // The document takes the columns over and frees them.
    pxfield_t* columns = document->malloc(document, 2 * sizeof *columns, "columns");
    columns[0] = (pxfield_t){PX_strdup(document, "Name"), pxfAlpha, NameSize, 0};
    columns[1] = (pxfield_t){PX_strdup(document, "Number"), pxfShort, NumberSize, 0};
    if (PX_create_file(document, columns, 2, path, pxfFileTypNonIndexDB) < 0)
        return 1;
    for (int row = 0; row < RowCount; ++row)
    {
        char name[NameSize];
        char record[NameSize + NumberSize];
        snprintf(name, sizeof name, "row %d", row);
        PX_put_data_alpha(document, record, NameSize, name);
        PX_put_data_short(document, record + NameSize, NumberSize, row - 100);
        if (PX_put_record(document, record) < 0)
            return 1;
    }
    return 0;
}

static int Print(pxdoc_t* document, const char* path)
{
    char record[NameSize + NumberSize];
    if (PX_open_file(document, path) < 0 || PX_get_recordsize(document) != sizeof record)
        return 1;
    printf("%s,%s\n", PX_get_field(document, 0)->px_fname, PX_get_field(document, 1)->px_fname);
    for (int row = 0; row < PX_get_num_records(document); ++row)
    {
        short number = 0;
        if (PX_get_record(document, row, record) == NULL)
            return 1;
        PX_get_data_short(document, record + NameSize, NumberSize, &number);
        printf("%.*s,%d\n", NameSize, record, number);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    pxdoc_t* document = PX_new();
    const int status = strcmp(argv[1], "write") == 0 ? Write(document, argv[2]) : Print(document, argv[2]);
    PX_close(document);
    PX_delete(document);
    return status;
}
