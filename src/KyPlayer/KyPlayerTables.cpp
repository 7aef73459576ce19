/*
 * Fills the lookup tables that link stream names, tiles and player pages. A stream's position in
 * the name list is its id, and the ids written as numbers below rely on that order.
 */
#include "KyPlayerPrivate.h"

namespace {
// Inserting or moving a name shifts the ids used in fillTables().
const char *const streamNames[]
    = {"mix_live", "mix_vk", "mix_virtualvk", "mix_actconf", "mix_actlive", "ch0", "ch1", "ch2", "ch3", "ch4", "ch5",
        "ch0_l", "ch1_l", "ch2_l", "ch3_l", "ch4_l", "ch5_l", "323_mix", "323_bfcp", "323_local"};

struct Page
{
    int page;
    const char *mix; // the programme tile's stream, or null
    QList<KyPlayerPrivate::RendererType> tiles;
};
} // namespace

void KyPlayerPrivate::fillTables()
{
    for (int id = 0; id < int(std::size(streamNames)); ++id)
        streamIds.insert(QString::fromLatin1(streamNames[id]), id);
    // Needs the channel enumerators to be consecutive. Channel 2 gets 7 (ch2) as main and 13
    // (ch2_l) as low stream.
    for (int ch = 0; ch < 6; ++ch) {
        const auto type = RendererType(Renderer_Ch0 + ch);
        mainStream.insert(type, 5 + ch);
        lowStream.insert(type, 11 + ch);
    }
    mainStream.insert(Renderer_FileMix, 0);
    lowStream.insert(Renderer_FileMix, 0);
    // These two have no low stream, so the main one is used.
    mainStream.insert(Renderer_H323Bfcp, 18);
    mainStream.insert(Renderer_H323Local, 19);

    const QList<RendererType> seven{
        Renderer_Mix, Renderer_Ch0, Renderer_Ch1, Renderer_Ch2, Renderer_Ch3, Renderer_Ch4, Renderer_Ch5};
    const Page pages[] = {
        {1, "mix_live", seven},
        {2, "mix_vk", seven},
        {3, "mix_virtualvk", seven},
        {4, "mix_actconf", seven},
        {5, "mix_actlive", {Renderer_Mix}},
        {6, "323_mix", {Renderer_Mix, Renderer_H323Bfcp, Renderer_H323Local}},
        {7, nullptr, {Renderer_File}},
    };
    for (const Page &page : pages) {
        pageRenderers.insert(page.page, page.tiles);
        if (page.mix)
            pageMixStream.insert(page.page, QString::fromLatin1(page.mix));
    }
}
