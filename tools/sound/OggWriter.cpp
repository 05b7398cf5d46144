/*
 * Encodes a stereo buffer with libvorbis and writes the resulting Ogg pages straight to a file.
 * Samples go into the analysis state in chunks, come out as blocks, pass through the bitrate
 * manager as packets and are gathered into pages by the Ogg stream. The three header packets have
 * to go first, and the loop runs until the page marked as the last has been written.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <cstdlib>

namespace synth {
namespace {

void WritePage(std::FILE* out, const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
}

}  // namespace

bool WriteOgg(const Buffer& buffer, const std::string& path, float quality) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kRate, quality) != 0) {
        std::fclose(out);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "pikora-make-sounds");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x50494b4f);  // a fixed serial number keeps the files reproducible

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushing forces the headers out even though they don't fill a page, because Vorbis audio has
    // to begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    constexpr std::size_t kChunk = 4096;
    std::size_t at = 0;
    bool ended = false;
    while (!ended) {
        // Once the frames are used up the count is 0, and submitting 0 tells the encoder that the
        // input has ended. A buffer of 10000 frames goes in as 4096, 4096, 1808 and then 0.
        const std::size_t count = std::min(kChunk, buffer.Frames() - at);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                channels[0][i] = buffer.left[at + i];
                channels[1][i] = buffer.right[at + i];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            at += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (!ended && ogg_stream_pageout(&stream, &page)) {
                    WritePage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }
    // The states are cleared in the reverse order of their dependence, with the info last because
    // the analysis state was set up from it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(out) == 0;
}

}  // namespace synth
