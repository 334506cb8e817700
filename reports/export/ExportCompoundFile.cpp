/*
 * Builds an OLE2 compound file in memory with libgsf. A memory sink holds an MSOLE outfile, which
 * holds one child stream. Each is held by an Owned pointer that drops its GObject reference when
 * it goes out of scope.
 */
#include "reports/export/ExportCompoundFile.h"

#include "reports/export/ExportFailure.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-output.h>
#include <memory>

namespace
{

struct ObjectReleaser {
    void operator()(void *object) const { g_object_unref(object); }
};

template <typename T> using Owned = std::unique_ptr<T, ObjectReleaser>;

} // namespace

QByteArray CompoundFileWithStream(const char *streamName, const QByteArray &stream)
{
    const Owned<GsfOutput> sink(gsf_output_memory_new());
    bool written = false;
    {
        const Owned<GsfOutfile> storage(gsf_outfile_msole_new(sink.get()));
        const Owned<GsfOutput> child(gsf_outfile_new_child(storage.get(), streamName, FALSE));
        // Because of &&, a failed write skips both closes, and any failed step leaves written
        // false. The child is closed before the storage, and both are released at the closing
        // brace, before the sink's bytes are read.
        written = gsf_output_write(child.get(), static_cast<size_t>(stream.size()),
                                   reinterpret_cast<const guint8 *>(stream.constData())) &&
                  gsf_output_close(child.get()) && gsf_output_close(GSF_OUTPUT(storage.get()));
    }
    if (!written)
        throw ExportFailure(QStringLiteral("The compound file could not be written."));
    GsfOutput *memory = sink.get();
    // The sink outlives the inner scope, so its memory is still valid while it is copied into the
    // returned array.
    return QByteArray(reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
                      static_cast<qsizetype>(gsf_output_size(memory)));
}
