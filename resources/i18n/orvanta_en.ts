<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="bs">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Očitavanje brojčanih podataka sa slike grafika: kalibracija osa, ručno i automatsko prikupljanje tačaka i izvoz u CSV.</source>
        <translation>Reads numeric data off a chart image: axis calibration, manual and automatic point collection, and CSV export.</translation>
    </message>
    <message>
        <source>O programu {0}</source>
        <translation>About {0}</translation>
    </message>
    <message>
        <source>Verzija {0}</source>
        <translation>Version {0}</translation>
    </message>
    <message>
        <source>Autor: {0}</source>
        <translation>Author: {0}</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lupa</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Kalibracija osa</source>
        <translation>Axis calibration</translation>
    </message>
    <message>
        <source>Klikni, pa označi na slici tačku X1 na x-osi</source>
        <translation>Click, then mark point X1 on the x axis in the image</translation>
    </message>
    <message>
        <source>vrijednost X1</source>
        <translation>X1 value</translation>
    </message>
    <message>
        <source>Klikni, pa označi na slici tačku X2 na x-osi</source>
        <translation>Click, then mark point X2 on the x axis in the image</translation>
    </message>
    <message>
        <source>vrijednost X2</source>
        <translation>X2 value</translation>
    </message>
    <message>
        <source>Klikni, pa označi na slici tačku Y1 na y-osi</source>
        <translation>Click, then mark point Y1 on the y axis in the image</translation>
    </message>
    <message>
        <source>vrijednost Y1</source>
        <translation>Y1 value</translation>
    </message>
    <message>
        <source>Klikni, pa označi na slici tačku Y2 na y-osi</source>
        <translation>Click, then mark point Y2 on the y axis in the image</translation>
    </message>
    <message>
        <source>vrijednost Y2</source>
        <translation>Y2 value</translation>
    </message>
    <message>
        <source>Log skala X</source>
        <translation>Log scale X</translation>
    </message>
    <message>
        <source>Log skala Y</source>
        <translation>Log scale Y</translation>
    </message>
    <message>
        <source>Obriši kalibraciju</source>
        <translation>Clear calibration</translation>
    </message>
    <message>
        <source>Automatsko praćenje krive</source>
        <translation>Automatic curve tracing</translation>
    </message>
    <message>
        <source>Boja:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Izaberi boju krive</source>
        <translation>Choose the curve colour</translation>
    </message>
    <message>
        <source>Preuzmi boju klikom na krivu</source>
        <translation>Take the colour by clicking on the curve</translation>
    </message>
    <message>
        <source>Sa slike</source>
        <translation>From image</translation>
    </message>
    <message>
        <source>Tolerancija:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Najveće dozvoljeno odstupanje boje piksela od izabrane boje</source>
        <translation>Largest allowed difference between a pixel&apos;s colour and the chosen colour</translation>
    </message>
    <message>
        <source>Prikaži masku</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>Oblast:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Povuci pravougaonik oblasti u kojoj se traži kriva</source>
        <translation>Drag a rectangle around the region where the curve is searched for</translation>
    </message>
    <message>
        <source>Označi</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Vrati oblast koju određuju tačke kalibracije</source>
        <translation>Go back to the region given by the calibration points</translation>
    </message>
    <message>
        <source>Poništi oblast</source>
        <translation>Reset region</translation>
    </message>
    <message>
        <source>Algoritam:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <source>Najveća grupa po koloni (jedna kriva)</source>
        <translation>Largest group per column (one curve)</translation>
    </message>
    <message>
        <source>Sve grupe (više tačaka po koloni)</source>
        <translation>All groups (several points per column)</translation>
    </message>
    <message>
        <source>Δx / Δy:</source>
        <translation>Δx / Δy:</translation>
    </message>
    <message>
        <source>Širina trake u pikselima: jedna tačka po traci</source>
        <translation>Strip width in pixels: one point per strip</translation>
    </message>
    <message>
        <source>Najveći razmak u pikselima unutar jedne grupe</source>
        <translation>Largest gap in pixels within one group</translation>
    </message>
    <message>
        <source>Prati krivu</source>
        <translation>Trace curve</translation>
    </message>
    <message>
        <source>Serije i tačke</source>
        <translation>Series and points</translation>
    </message>
    <message>
        <source>Dodaj novu seriju</source>
        <translation>Add a new series</translation>
    </message>
    <message>
        <source>Nova</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Preimenuj</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Boja…</source>
        <translation>Colour…</translation>
    </message>
    <message>
        <source>Obriši seriju</source>
        <translation>Delete series</translation>
    </message>
    <message>
        <source>Sortiraj po X</source>
        <translation>Sort by X</translation>
    </message>
    <message>
        <source>Obriši označene</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Obriši sve</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Izvoz CSV</source>
        <translation>CSV export</translation>
    </message>
    <message>
        <source>Broj decimala:</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>Separator kolona:</source>
        <translation>Column separator:</translation>
    </message>
    <message>
        <source>Tačka-zarez ( ; )</source>
        <translation>Semicolon ( ; )</translation>
    </message>
    <message>
        <source>Zarez ( , )</source>
        <translation>Comma ( , )</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Decimalni znak:</source>
        <translation>Decimal mark:</translation>
    </message>
    <message>
        <source>Tačka ( . )</source>
        <translation>Point ( . )</translation>
    </message>
    <message>
        <source>Izvezi CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>&amp;Fajl</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Uređivanje</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Alati</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Prikaz</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Jezik</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Pomo&amp;ć</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Alatna traka</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Otvori sliku…</source>
        <translation>Open image…</translation>
    </message>
    <message>
        <source>Otvori projekat…</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>Snimi projekat</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Snimi projekat kao…</source>
        <translation>Save project as…</translation>
    </message>
    <message>
        <source>Izlaz</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Poništi</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Obriši označene tačke</source>
        <translation>Delete selected points</translation>
    </message>
    <message>
        <source>Otkaži izbor</source>
        <translation>Cancel pick</translation>
    </message>
    <message>
        <source>Pregled (P)</source>
        <translation>Pan (P)</translation>
    </message>
    <message>
        <source>Dodaj tačke (A)</source>
        <translation>Add points (A)</translation>
    </message>
    <message>
        <source>Označi pravougaonikom (S)</source>
        <translation>Select with rectangle (S)</translation>
    </message>
    <message>
        <source>Uvećaj</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Umanji</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Raširi na prozor</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Stvarna veličina</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Uputstvo</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>O programu…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>
&lt;h3&gt;Postupak&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Učitaj sliku&lt;/b&gt; — Ctrl+O ili prevuci fajl u prozor.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Kalibriši ose&lt;/b&gt; — klikni dugme &lt;b&gt;X1&lt;/b&gt;, pa tačku na x-osi čiju vrijednost znaš,
upiši vrijednost i pritisni &lt;b&gt;Enter&lt;/b&gt;; program sam prelazi na X2, Y1, Y2.
Tačke kalibracije se kasnije mogu prevući mišem.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ručno dodavanje&lt;/b&gt; — režim &lt;b&gt;Dodaj tačke (A)&lt;/b&gt;: lijevi klik dodaje tačku,
desni klik briše najbližu, prevlačenjem se tačka pomjera, Ctrl+Z poništava.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Brisanje više tačaka&lt;/b&gt; — režim &lt;b&gt;Označi pravougaonikom (S)&lt;/b&gt;: povuci pravougaonik
oko tačaka (Ctrl dodaje na postojeći izbor), pa &lt;b&gt;Delete&lt;/b&gt;. Ctrl+Z vraća obrisane tačke.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Automatsko praćenje&lt;/b&gt; — &lt;b&gt;Sa slike&lt;/b&gt; pa klik na krivu (preuzima boju),
podesi toleranciju (uključi &lt;i&gt;Prikaži masku&lt;/i&gt; da vidiš šta je prepoznato),
po potrebi &lt;b&gt;Označi&lt;/b&gt; oblast (npr. da izbjegneš legendu), pa &lt;b&gt;Prati krivu&lt;/b&gt; (Ctrl+T).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tabela&lt;/b&gt; — dvoklik ili F2 na X/Y mijenja vrijednost i pomjera tačku na slici.
Delete briše označene tačke.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Izvezi CSV&lt;/b&gt; — izaberi broj decimala i separatore, pa Ctrl+E.&lt;/li&gt;
&lt;/ol&gt;
&lt;h3&gt;Navigacija&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Točkić miša — zum oko kursora; srednji taster — pomjeranje slike.&lt;/li&gt;
&lt;li&gt;Režim &lt;b&gt;Pregled (P)&lt;/b&gt; — pomjeranje slike lijevim tasterom. Esc — otkaži izbor.&lt;/li&gt;
&lt;li&gt;Ctrl+0 — raširi sliku na prozor; Ctrl+1 — stvarna veličina.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;h3&gt;Steps&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Open an image&lt;/b&gt; — Ctrl+O, or drag a file into the window.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Calibrate the axes&lt;/b&gt; — click the &lt;b&gt;X1&lt;/b&gt; button, then a point on the x axis whose value you know,
type the value and press &lt;b&gt;Enter&lt;/b&gt;; the program moves on to X2, Y1, Y2 by itself.
The calibration points can be dragged with the mouse later.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Adding by hand&lt;/b&gt; — &lt;b&gt;Add points (A)&lt;/b&gt; mode: a left click adds a point,
a right click deletes the nearest one, dragging moves a point, Ctrl+Z undoes.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Deleting many points&lt;/b&gt; — &lt;b&gt;Select with rectangle (S)&lt;/b&gt; mode: drag a rectangle
around the points (Ctrl adds to the current selection), then &lt;b&gt;Delete&lt;/b&gt;. Ctrl+Z brings deleted points back.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Automatic tracing&lt;/b&gt; — &lt;b&gt;From image&lt;/b&gt;, then click on the curve (takes its colour),
adjust the tolerance (turn on &lt;i&gt;Show mask&lt;/i&gt; to see what is recognised),
&lt;b&gt;Mark&lt;/b&gt; a region if needed (e.g. to avoid the legend), then &lt;b&gt;Trace curve&lt;/b&gt; (Ctrl+T).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Table&lt;/b&gt; — double-click or F2 on X/Y changes the value and moves the point on the image.
Delete deletes the selected points.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Export CSV&lt;/b&gt; — choose the number of decimals and the separators, then Ctrl+E.&lt;/li&gt;
&lt;/ol&gt;
&lt;h3&gt;Navigation&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Mouse wheel — zoom around the cursor; middle button — move the image.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pan (P)&lt;/b&gt; mode — move the image with the left button. Esc — cancel the pick.&lt;/li&gt;
&lt;li&gt;Ctrl+0 — fit the image to the window; Ctrl+1 — actual size.&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
    <message>
        <source>Nedostaje tačka {0}.</source>
        <translation>Missing point {0}.</translation>
    </message>
    <message>
        <source>Neispravni podaci za {0}/{1}.</source>
        <translation>Invalid data for {0}/{1}.</translation>
    </message>
    <message>
        <source>Tačke {0} i {1} se poklapaju na slici.</source>
        <translation>Points {0} and {1} coincide on the image.</translation>
    </message>
    <message>
        <source>Vrijednosti {0} i {1} moraju biti različite.</source>
        <translation>The values of {0} and {1} must differ.</translation>
    </message>
    <message>
        <source>Log skala: vrijednosti {0} i {1} moraju biti &gt; 0.</source>
        <translation>Log scale: the values of {0} and {1} must be &gt; 0.</translation>
    </message>
    <message>
        <source>Ose X i Y su (skoro) paralelne — provjeri tačke.</source>
        <translation>The X and Y axes are (almost) parallel — check the points.</translation>
    </message>
    <message>
        <source>Log skala: vrijednost {0} mora biti &gt; 0.</source>
        <translation>Log scale: the {0} value must be &gt; 0.</translation>
    </message>
    <message>
        <source>Broj decimala mora biti između 0 i {0}.</source>
        <translation>The number of decimals must be between 0 and {0}.</translation>
    </message>
    <message>
        <source>Separator kolona i decimalni znak ne smiju biti isti.</source>
        <translation>The column separator and the decimal mark must not be the same.</translation>
    </message>
    <message>
        <source>Nema tačaka za izvoz.</source>
        <translation>There are no points to export.</translation>
    </message>
    <message>
        <source>Greška pri snimanju: {0}</source>
        <translation>Error while saving: {0}</translation>
    </message>
    <message>
        <source>Greška pri učitavanju: {0}</source>
        <translation>Error while loading: {0}</translation>
    </message>
    <message>
        <source>Nepoznat format projekta.</source>
        <translation>Unknown project format.</translation>
    </message>
    <message>
        <source>Nepoznat algoritam: {0}</source>
        <translation>Unknown algorithm: {0}</translation>
    </message>
    <message>
        <source>Δx i Δy moraju biti veći od nule.</source>
        <translation>Δx and Δy must be greater than zero.</translation>
    </message>
    <message>
        <source>Nijedan piksel ne odgovara boji — povećaj toleranciju ili provjeri boju i oblast.</source>
        <translation>No pixel matches the colour — raise the tolerance or check the colour and the region.</translation>
    </message>
    <message>
        <source>Sve grupe su manje od zadanog broja piksela.</source>
        <translation>All groups are smaller than the given number of pixels.</translation>
    </message>
    <message>
        <source>Slike ({0});;Svi fajlovi (*)</source>
        <translation>Images ({0});;All files (*)</translation>
    </message>
    <message>
        <source>Orvanta projekat (*{0});;Svi fajlovi (*)</source>
        <translation>Orvanta project (*{0});;All files (*)</translation>
    </message>
    <message>
        <source>{0} — uputstvo</source>
        <translation>{0} — instructions</translation>
    </message>
    <message>
        <source>Nedostaju tačke: {0}</source>
        <translation>Missing points: {0}</translation>
    </message>
    <message>
        <source>Unesi vrijednosti: {0}</source>
        <translation>Enter the values: {0}</translation>
    </message>
    <message>
        <source>Kalibracija je ispravna ✓</source>
        <translation>Calibration is valid ✓</translation>
    </message>
    <message>
        <source>bez slike</source>
        <translation>no image</translation>
    </message>
    <message>
        <source>Prvo učitaj sliku.</source>
        <translation>Open an image first.</translation>
    </message>
    <message>
        <source>Učitaj sliku grafika: Fajl → Otvori sliku (Ctrl+O) ili prevuci fajl u prozor.</source>
        <translation>Open a chart image: File → Open image (Ctrl+O), or drag a file into the window.</translation>
    </message>
    <message>
        <source>Klikni na slici tačku {0}. Desni klik ili Esc — odustani.</source>
        <translation>Click point {0} on the image. Right click or Esc — cancel.</translation>
    </message>
    <message>
        <source>Klikni na krivu čiju boju želiš pratiti (koristi lupu za preciznost).</source>
        <translation>Click on the curve whose colour you want to trace (use the magnifier for precision).</translation>
    </message>
    <message>
        <source>Povuci mišem pravougaonik oblasti u kojoj se traži kriva. Esc — odustani.</source>
        <translation>Drag a rectangle around the region where the curve is searched for. Esc — cancel.</translation>
    </message>
    <message>
        <source>Kalibriši ose: klikni dugme X1, zatim tačku na slici, upiši vrijednost i pritisni Enter. Isto za X2, Y1 i Y2.</source>
        <translation>Calibrate the axes: click the X1 button, then the point on the image, type its value and press Enter. The same for X2, Y1 and Y2.</translation>
    </message>
    <message>
        <source>Povuci pravougaonik oko tačaka aktivne serije da ih označiš (Ctrl — dodaj na izbor). Delete — obriši označene; Ctrl+Z — vrati.</source>
        <translation>Drag a rectangle around points of the active series to select them (Ctrl — add to the selection). Delete — delete the selected; Ctrl+Z — bring them back.</translation>
    </message>
    <message>
        <source>Lijevi klik — dodaj tačku; desni klik — obriši najbližu; prevlačenje — pomjeri tačku; Ctrl+Z — poništi.</source>
        <translation>Left click — add a point; right click — delete the nearest; drag — move a point; Ctrl+Z — undo.</translation>
    </message>
    <message>
        <source>Režim pregleda: lijevi taster pomjera sliku, točkić zumira. A — ručno dodavanje tačaka, Ctrl+T — automatsko praćenje.</source>
        <translation>Pan mode: the left button moves the image, the wheel zooms. A — add points by hand, Ctrl+T — automatic tracing.</translation>
    </message>
    <message>
        <source>Otvori sliku</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Ne mogu učitati sliku:
{0}</source>
        <translation>Cannot load the image:
{0}</translation>
    </message>
    <message>
        <source>Učitana slika {0} ({1} × {2} px)</source>
        <translation>Loaded image {0} ({1} × {2} px)</translation>
    </message>
    <message>
        <source>Nema šta da se snimi — prvo učitaj sliku.</source>
        <translation>Nothing to save — open an image first.</translation>
    </message>
    <message>
        <source>Fajl već postoji:
{0}

Zamijeniti ga?</source>
        <translation>The file already exists:
{0}

Replace it?</translation>
    </message>
    <message>
        <source>Projekat snimljen: {0}</source>
        <translation>Project saved: {0}</translation>
    </message>
    <message>
        <source>Otvori projekat</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Slika nije pronađena:
{0}

Pronaći je ručno?</source>
        <translation>The image was not found:
{0}

Locate it yourself?</translation>
    </message>
    <message>
        <source>Pronađi sliku</source>
        <translation>Locate image</translation>
    </message>
    <message>
        <source>Postoje nesnimljene izmjene. Snimiti projekat?</source>
        <translation>There are unsaved changes. Save the project?</translation>
    </message>
    <message>
        <source>Jezik će biti promijenjen nakon ponovnog pokretanja programa.
The language will change after restarting the program.</source>
        <translation>Jezik će biti promijenjen nakon ponovnog pokretanja programa.
The language will change after restarting the program.</translation>
    </message>
    <message>
        <source>Serija {0}</source>
        <translation>Series {0}</translation>
    </message>
    <message>
        <source>Nova serija</source>
        <translation>New series</translation>
    </message>
    <message>
        <source>Naziv serije:</source>
        <translation>Series name:</translation>
    </message>
    <message>
        <source>Preimenuj seriju</source>
        <translation>Rename series</translation>
    </message>
    <message>
        <source>Boja serije</source>
        <translation>Series colour</translation>
    </message>
    <message>
        <source>Mora postojati barem jedna serija. Za brisanje tačaka koristi dugme „Obriši sve”.</source>
        <translation>There must be at least one series. To delete the points, use the “Delete all” button.</translation>
    </message>
    <message>
        <source>Obrisati seriju „{0}” sa {1} tačaka?</source>
        <translation>Delete the series “{0}” with its {1} points?</translation>
    </message>
    <message>
        <source>Tačaka u seriji: {0}   (ukupno: {1})</source>
        <translation>Points in series: {0}   (total: {1})</translation>
    </message>
    <message>
        <source>Boja krive</source>
        <translation>Curve colour</translation>
    </message>
    <message>
        <source>Piksela u boji: {0}</source>
        <translation>Pixels of the colour: {0}</translation>
    </message>
    <message>
        <source>Serija „{0}” već ima {1} tačaka.</source>
        <translation>The series “{0}” already has {1} points.</translation>
    </message>
    <message>
        <source>Zamijeni</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Otkaži</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dodano {0} tačaka u „{1}” ({2} piksela u boji).</source>
        <translation>Added {0} points to “{1}” ({2} pixels of the colour).</translation>
    </message>
    <message>
        <source>Obrisati svih {0} tačaka serije „{1}”?</source>
        <translation>Delete all {0} points of the series “{1}”?</translation>
    </message>
    <message>
        <source>Označeno tačaka: {0}. Delete — obriši, Ctrl+Z — vrati obrisane.</source>
        <translation>Points selected: {0}. Delete — delete, Ctrl+Z — bring back deleted ones.</translation>
    </message>
    <message>
        <source>Pronađeno je {0} tačaka. Nastaviti?
(Veće Δx daje manje tačaka.)</source>
        <translation>{0} points were found. Continue?
(A larger Δx gives fewer points.)</translation>
    </message>
    <message>
        <source>Upiši stvarnu vrijednost za {0} i pritisni Enter.</source>
        <translation>Type the real value of {0} and press Enter.</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Svi fajlovi (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Izvezeno {0} tačaka u {1}</source>
        <translation>Exported {0} points to {1}</translation>
    </message>
    <message>
        <source>Izvezi CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Neispravan broj.</source>
        <translation>Not a valid number.</translation>
    </message>
    <message>
        <source>Nema digitalizovanih tačaka.</source>
        <translation>There are no digitised points.</translation>
    </message>
    <message>
        <source>Nema šta da se poništi.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <source>Obrisane tačke su vraćene.</source>
        <translation>The deleted points were restored.</translation>
    </message>
    <message>
        <source>Prvo ispravno kalibriši ose.</source>
        <translation>Calibrate the axes correctly first.</translation>
    </message>
    <message>
        <source>Tačka je izvan slike.</source>
        <translation>The point is outside the image.</translation>
    </message>
    <message>
        <source>Piksel: {0}; {1}</source>
        <translation>Pixel: {0}; {1}</translation>
    </message>
    <message>
        <source>Savjet za sljedeći korak</source>
        <translation>Hint for the next step</translation>
    </message>
    <message>
        <source>Uvećanje oko kursora</source>
        <translation>Magnified view around the cursor</translation>
    </message>
    <message>
        <source>Položaj kursora na slici</source>
        <translation>Cursor position on the image</translation>
    </message>
    <message>
        <source>Tačka X1</source>
        <translation>Point X1</translation>
    </message>
    <message>
        <source>Vrijednost X1</source>
        <translation>X1 value</translation>
    </message>
    <message>
        <source>Piksel tačke X1</source>
        <translation>Pixel of point X1</translation>
    </message>
    <message>
        <source>Tačka X2</source>
        <translation>Point X2</translation>
    </message>
    <message>
        <source>Vrijednost X2</source>
        <translation>X2 value</translation>
    </message>
    <message>
        <source>Piksel tačke X2</source>
        <translation>Pixel of point X2</translation>
    </message>
    <message>
        <source>Tačka Y1</source>
        <translation>Point Y1</translation>
    </message>
    <message>
        <source>Vrijednost Y1</source>
        <translation>Y1 value</translation>
    </message>
    <message>
        <source>Piksel tačke Y1</source>
        <translation>Pixel of point Y1</translation>
    </message>
    <message>
        <source>Tačka Y2</source>
        <translation>Point Y2</translation>
    </message>
    <message>
        <source>Vrijednost Y2</source>
        <translation>Y2 value</translation>
    </message>
    <message>
        <source>Piksel tačke Y2</source>
        <translation>Pixel of point Y2</translation>
    </message>
    <message>
        <source>Stanje kalibracije</source>
        <translation>Calibration state</translation>
    </message>
    <message>
        <source>Boja sa slike</source>
        <translation>Colour from image</translation>
    </message>
    <message>
        <source>Tolerancija</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Označi oblast</source>
        <translation>Mark region</translation>
    </message>
    <message>
        <source>Algoritam</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Δx: širina trake</source>
        <translation>Δx: strip width</translation>
    </message>
    <message>
        <source>Δy: najveći razmak u grupi</source>
        <translation>Δy: largest gap within a group</translation>
    </message>
    <message>
        <source>Rezultat praćenja</source>
        <translation>Trace result</translation>
    </message>
    <message>
        <source>Slika grafika</source>
        <translation>Chart image</translation>
    </message>
    <message>
        <source>Serija:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>Aktivna serija</source>
        <translation>Active series</translation>
    </message>
    <message>
        <source>Tačke aktivne serije</source>
        <translation>Points of the active series</translation>
    </message>
    <message>
        <source>Broj tačaka</source>
        <translation>Number of points</translation>
    </message>
    <message>
        <source>Broj decimala</source>
        <translation>Number of decimals</translation>
    </message>
    <message>
        <source>Separator kolona</source>
        <translation>Column separator</translation>
    </message>
    <message>
        <source>Decimalni znak</source>
        <translation>Decimal mark</translation>
    </message>
    <message>
        <source>kalibracija</source>
        <translation>calibration</translation>
    </message>
    <message>
        <source>tačka {0}</source>
        <translation>point {0}</translation>
    </message>
    <message>
        <source>serije</source>
        <translation>series</translation>
    </message>
    <message>
        <source>serija {0}</source>
        <translation>series {0}</translation>
    </message>
    <message>
        <source>ime serije {0}</source>
        <translation>name of series {0}</translation>
    </message>
    <message>
        <source>boja serije {0}</source>
        <translation>colour of series {0}</translation>
    </message>
    <message>
        <source>tačke serije {0}</source>
        <translation>points of series {0}</translation>
    </message>
    <message>
        <source>aktivna serija</source>
        <translation>active series</translation>
    </message>
    <message>
        <source>podešavanja izvoza</source>
        <translation>export settings</translation>
    </message>
    <message>
        <source>broj decimala</source>
        <translation>number of decimals</translation>
    </message>
    <message>
        <source>separator kolona</source>
        <translation>column separator</translation>
    </message>
    <message>
        <source>decimalni znak</source>
        <translation>decimal mark</translation>
    </message>
    <message>
        <source>podešavanja praćenja</source>
        <translation>trace settings</translation>
    </message>
    <message>
        <source>boja krive</source>
        <translation>curve colour</translation>
    </message>
    <message>
        <source>tolerancija</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>algoritam</source>
        <translation>algorithm</translation>
    </message>
    <message>
        <source>oblast</source>
        <translation>region</translation>
    </message>
    <message>
        <source>… i još {0}</source>
        <translation>… and {0} more</translation>
    </message>
    <message>
        <source>Dio projekta nije bilo moguće pročitati i izostavljen je:
{0}

Ostatak je otvoren. Projekat se ne snima preko „{1}” bez pitanja: „Snimi projekat” traži ime fajla.</source>
        <translation>Part of the project could not be read and was left out:
{0}

The rest has been opened. The project is not saved over “{1}” without asking: “Save project” asks for a file name.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Verzija {0} — učitavanje…</source>
        <translation>Version {0} — loading…</translation>
    </message>
</context>
</TS>
