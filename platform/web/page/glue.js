// SPDX-License-Identifier: MIT
// The page's side of the web viewer, run by the page's loader with the PC
// font (256 glyphs of 16 rows, one byte a row, the high bit at the left)
// and the module's bytes. It starts the module with the document's
// DocumentBlock copied into it, draws the 80 x 25 cells with the font on a
// canvas and keeps their text in the page row by row, turns keys, clicks,
// the wheel and swipes into BIOS keys, and turns the module's two waits (a
// key, a delay) into promises through asyncify. "Send to file" is a
// download, the printer the browser's print.
"use strict";
const Columns = 80, Rows = 25, CellWidth = 8, CellHeight = 16, Width = Columns * CellWidth;
const BlinkMilliseconds = 267;
// Code page 437: the character each byte shows as (byte 0 as a space), for
// the page's text, the names of downloads and the printed lines.
const Glyphs = " \u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c" +
    "\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc" +
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\u2302" +
    "\u00c7\u00fc\u00e9\u00e2\u00e4\u00e0\u00e5\u00e7\u00ea\u00eb\u00e8\u00ef\u00ee\u00ec\u00c4\u00c5" +
    "\u00c9\u00e6\u00c6\u00f4\u00f6\u00f2\u00fb\u00f9\u00ff\u00d6\u00dc\u00a2\u00a3\u00a5\u20a7\u0192" +
    "\u00e1\u00ed\u00f3\u00fa\u00f1\u00d1\u00aa\u00ba\u00bf\u2310\u00ac\u00bd\u00bc\u00a1\u00ab\u00bb" +
    "\u2591\u2592\u2593\u2502\u2524\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255d\u255c\u255b\u2510" +
    "\u2514\u2534\u252c\u251c\u2500\u253c\u255e\u255f\u255a\u2554\u2569\u2566\u2560\u2550\u256c\u2567" +
    "\u2568\u2564\u2565\u2559\u2558\u2552\u2553\u256b\u256a\u2518\u250c\u2588\u2584\u258c\u2590\u2580" +
    "\u03b1\u00df\u0393\u03c0\u03a3\u03c3\u00b5\u03c4\u03a6\u0398\u03a9\u03b4\u221e\u03c6\u03b5\u2229" +
    "\u2261\u00b1\u2265\u2264\u2320\u2321\u00f7\u2248\u00b0\u2219\u00b7\u221a\u207f\u00b2\u25a0\u00a0";
// The VGA's 16 colours as canvas pixels (little-endian RGBA words).
const Colours = [0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
                 0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff]
    .map((rgb) => (0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | rgb >> 16) >>> 0);
const CssColours = ["#000", "#00a", "#0a0", "#0aa", "#a00", "#a0a", "#a50", "#aaa",
                    "#555", "#55f", "#5f5", "#5ff", "#f55", "#f5f", "#ff5", "#fff"];

// BIOS keys are (extended << 8 | code): an extended key's scan code, or a character.
const Extended = 0x100;
const Scan = {F1: 59, Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79, ArrowDown: 80,
              PageDown: 81, Insert: 82, Delete: 83, F11: 133, F12: 134};
const CtrlScan = {ArrowLeft: 115, ArrowRight: 116, End: 117, PageDown: 118, Home: 119, PageUp: 132};
const PlainKeys = {Enter: 13, Escape: 27, Backspace: 8, Tab: 9};

// The BIOS key of a keydown, or -1 for one the viewer does not take, which
// the browser keeps: Alt with a letter, Ctrl with a letter but L (so Ctrl-C
// copies and Ctrl-F finds in the page's text), the keys the PC has not.
// Keys other than characters go by event.code and event.key's names, so
// that the keyboard's layout does not change them; characters by event.key.
function BiosKeyOf(event) {
    const key = event.key, code = event.code;
    const functionKey = /^F([1-9]|10)$/.exec(key);
    if (functionKey) {
        const offset = Number(functionKey[1]) - 1;
        const first = event.altKey ? 104 : event.ctrlKey ? 94 : event.shiftKey ? 84 : 59;
        return Extended | (first + offset);
    }
    if (event.altKey && !event.ctrlKey) {
        const digit = /^Digit([0-9])$/.exec(code);
        return digit ? Extended | (digit[1] === "0" ? 129 : 119 + Number(digit[1])) : -1;
    }
    if (event.ctrlKey && key in CtrlScan) return Extended | CtrlScan[key];
    if (key in Scan) return Extended | Scan[key];
    if (key === "Tab" && event.shiftKey) return Extended | 15;
    if (key in PlainKeys) return PlainKeys[key];
    if (event.ctrlKey && code === "KeyL") return 12;
    if (key.length !== 1 || event.ctrlKey || event.metaKey) return -1;
    const byte = key.charCodeAt(0) < 128 ? key.charCodeAt(0) : Glyphs.indexOf(key, 128);
    return byte > 0 ? byte : -1;
}

// The keys of the key-help row: a label as it stands on row 25, and the
// part of it that a click takes for each key.
const KeyHelpLabels = [
    ["<P>rint", 0, 7, 80], ["<F>ind", 0, 6, 70], ["<R>epeat", 0, 8, 82], ["F1: Help", 0, 8, Extended | Scan.F1],
    ["\x18/\x19", 0, 1, Extended | Scan.ArrowUp], ["\x18/\x19", 2, 1, Extended | Scan.ArrowDown],
    ["PgUp/Dn", 0, 4, Extended | Scan.PageUp], ["PgUp/Dn", 5, 2, Extended | Scan.PageDown],
    ["Hm/End", 0, 2, Extended | Scan.Home], ["Hm/End", 3, 3, Extended | Scan.End], ["Esc: quit", 0, 9, 27],
];
// A wheel's or a swipe's way for one line: pixels of a wheel, cells of a swipe.
const WheelPixelsPerLine = 33;

const screen = document.getElementById("screen");
const canvas = document.getElementById("cells");
const rows = document.getElementById("rows");
const note = document.getElementById("note");
const context = canvas.getContext("2d");
const image = context.createImageData(Width, Rows * CellHeight);
const pixels = new Uint32Array(image.data.buffer);
const block = Uint8Array.from(atob(document.getElementById("document").textContent.trim()), (c) => c.charCodeAt(0));
const readAgainText = "The document has ended: press any key, or click, to read it again.";
// The page's own file name, in the note on the colour option and as the
// title of a document without a title line.
const pageName = decodeURIComponent(location.pathname.split("/").pop());
const keysText = note.textContent.replace("NAME.html", pageName);

const cells = new Uint8Array(Columns * Rows * 2);  // as the last sync handed them over
const drawn = new Uint8Array(Columns * Rows * 2);  // as they are on the canvas
let cursor = {column: 1, row: 1, visible: false}, blinking = true, blinkPhase = true;
let keys = [], keyArrived = null, titled = false;
const rowElements = [];
for (let row = 0; row < Rows; ++row) rowElements.push(rows.appendChild(document.createElement("div")));

// What tests and the reader's tools may read: the run's state.
const run = window.corvane = {exitCode: null, waiting: false, keysTaken: 0, starts: 0, downloads: [],
                              printJobs: [], cursor, blinking, cells: () => cells.slice(), firstScreen: 0};

const CharacterOf = (byte) => Glyphs[byte];

function DrawCell(index) {
    const character = cells[index * 2], attr = cells[index * 2 + 1];
    const hidden = blinking && (attr & 0x80) !== 0 && !blinkPhase;
    const fore = Colours[attr & 15], back = Colours[blinking ? (attr >> 4) & 7 : attr >> 4];
    const underCursor = cursor.visible && blinkPhase && index === CursorIndex();
    let at = Math.floor(index / Columns) * CellHeight * Width + (index % Columns) * CellWidth;
    for (let line = 0; line < CellHeight; ++line, at += Width) {
        let bits = hidden ? 0 : font[character * CellHeight + line];
        if (underCursor && line >= CellHeight - 3 && line < CellHeight - 1) bits = 0xff;
        for (let x = 0; x < CellWidth; ++x) pixels[at + x] = bits & (0x80 >> x) ? fore : back;
    }
    drawn[index * 2] = character;
    drawn[index * 2 + 1] = attr;
}

// Draws the cells that differ from the canvas (all of them when told) and
// puts the rows that changed into the page as text.
function DrawScreen(all) {
    for (let row = 0; row < Rows; ++row) {
        let changed = false;
        for (let index = row * Columns; index < (row + 1) * Columns; ++index) {
            if (all || drawn[index * 2] !== cells[index * 2] || drawn[index * 2 + 1] !== cells[index * 2 + 1]) {
                changed = changed || drawn[index * 2] !== cells[index * 2];
                DrawCell(index);
            }
        }
        if (changed || all) rowElements[row].textContent = RowText(row + 1, CharacterOf);
    }
}

// Row row (from 1) as text, each byte through characterOf.
function RowText(row, characterOf) {
    let text = "";
    for (let column = 0; column < Columns; ++column) text += characterOf(cells[((row - 1) * Columns + column) * 2]);
    return text;
}

function CursorIndex() {
    return (cursor.row - 1) * Columns + cursor.column - 1;
}

setInterval(() => {
    blinkPhase = !blinkPhase;
    for (let index = 0; index < Columns * Rows; ++index)
        if ((blinking && cells[index * 2 + 1] & 0x80) || (cursor.visible && index === CursorIndex())) DrawCell(index);
    context.putImageData(image, 0, 0);
}, BlinkMilliseconds);

// The canvas is hidden from screen readers, which read these rows instead.
// The row's text fills the screen's width: the page's monospace font at
// the cells' height, its letters spaced to the cells' width.
function FitRows() {
    const box = screen.getBoundingClientRect();
    const cellHeight = box.height / Rows, cellWidth = box.width / Columns;
    const measure = document.createElement("canvas").getContext("2d");
    measure.font = `${cellHeight * 0.8}px monospace`;
    rows.style.fontSize = `${cellHeight * 0.8}px`;
    rows.style.lineHeight = `${cellHeight}px`;
    rows.style.letterSpacing = `${cellWidth - measure.measureText("M").width}px`;
}
window.addEventListener("resize", FitRows);

let audio = null;
function Beep() {
    try {
        audio = audio || new AudioContext();
        const tone = audio.createOscillator();
        tone.frequency.value = 800;
        tone.connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.1);
    } catch (error) {
        // A page without sound stays silent.
    }
}

function Download(name, chunks) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob(chunks, {type: "application/octet-stream"}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// A print job's bytes as the document's lines (CR LF ends a line), in a
// frame of their own whose print dialogue the browser opens; it lays out
// the pages.
function Print(bytes) {
    let text = "";
    for (const byte of bytes) text += byte === 10 ? "\n" : byte === 13 ? "" : CharacterOf(byte);
    run.printJobs.push(text);
    // A browser that never says "afterprint" (headless Chromium) leaves the
    // last job's frame: it goes when the next job comes.
    for (const old of document.querySelectorAll("iframe")) old.remove();
    const frame = document.body.appendChild(document.createElement("iframe"));
    frame.style.display = "none";
    const page = frame.contentDocument;
    page.title = document.title;
    const lines = page.body.appendChild(page.createElement("pre"));
    lines.style.font = "10pt monospace";
    lines.textContent = text;
    frame.contentWindow.addEventListener("afterprint", () => setTimeout(() => frame.remove(), 0));
    frame.contentWindow.print();
}

// Thrown by the module's exit: it ends the run through every call under way.
class ProgramEnd {
    constructor(code) {
        this.code = code;
    }
}

function PageArgument() {
    try {
        return decodeURIComponent(location.search.slice(1));
    } catch (error) {
        return location.search.slice(1);
    }
}

async function Start() {
    let exports = null, memory = null, record = 0, room = null, rewinding = false, suspended = null;
    let download = null, printing = [];
    const bytesAt = (address, count) => new Uint8Array(memory.buffer, address, count).slice();
    // Leaves the module for the browser: the calls under way are saved in
    // the asyncify record, and the loop below resumes them.
    const suspend = (promise) => {
        new Uint32Array(memory.buffer, record, 2).set(room);
        exports.asyncify_start_unwind(record);
        suspended = promise;
    };
    const resumed = () => {
        if (!rewinding) return false;
        exports.asyncify_stop_rewind();
        rewinding = false;
        return true;
    };
    const takeKey = () => {
        run.waiting = false;
        ++run.keysTaken;
        return keys.shift();
    };
    const imports = {corvane: {
        present(address, column, row, shown, blink, border) {
            cells.set(new Uint8Array(memory.buffer, address, Columns * Rows * 2));
            const old = CursorIndex();
            cursor = run.cursor = {column, row, visible: !!shown};
            const all = blinking !== !!blink;
            blinking = run.blinking = !!blink;
            document.body.style.background = CssColours[border];
            DrawCell(old);
            DrawScreen(all);
            DrawCell(CursorIndex());
            context.putImageData(image, 0, 0);
            if (!titled) {
                titled = true;
                const title = RowText(1, CharacterOf).trim();
                if (title) document.title = title;
            }
            if (!run.firstScreen) run.firstScreen = performance.now();
        },
        bell: Beep,
        pause(milliseconds) {
            if (!resumed()) suspend(new Promise((resolve) => setTimeout(resolve, milliseconds)));
        },
        peek_key: () => keys.length > 0 ? keys[0] : -1,
        wait_for_key() {
            if (resumed() || keys.length > 0) return takeKey();
            run.waiting = true;
            suspend(new Promise((resolve) => { keyArrived = resolve; }));
            return 0;
        },
        argument(address) {
            const text = PageArgument();
            const bytes = new Uint8Array(memory.buffer, address, 255);
            let length = 0;
            for (const character of text) {
                if (length === 255) break;
                const byte = character.charCodeAt(0) < 128 ? character.charCodeAt(0) : Glyphs.indexOf(character, 128);
                bytes[length++] = byte > 0 ? byte : 63;
            }
            return length;
        },
        download_begin(address, length) {
            download = {name: Array.from(bytesAt(address, length), CharacterOf).join(""), chunks: []};
            return 1;
        },
        download_write(address, count) {
            download.chunks.push(bytesAt(address, count));
            return 1;
        },
        download_end() {
            run.downloads.push(download);
            Download(download.name, download.chunks);
            download = null;
            return 1;
        },
        print_write(address, count) {
            printing.push(...bytesAt(address, count));
            return 1;
        },
        print_end() {
            Print(printing);
            printing = [];
            return 1;
        },
        exit(code) {
            throw new ProgramEnd(code);
        },
    }};
    // The first start compiles the module's bytes as it instantiates them;
    // a start again takes the module compiled then.
    let instance;
    if (compiled) {
        instance = await WebAssembly.instantiate(compiled, imports);
    } else {
        ({module: compiled, instance} = await WebAssembly.instantiate(module, imports));
    }
    exports = instance.exports;
    memory = exports.memory;
    // The document: the block's bytes, as the Linux and DOS viewers carry them.
    new Uint8Array(memory.buffer, exports.DocumentBlock.value, block.length).set(block);
    // The record's start and end of its room, as the module set them.
    record = exports.corvane_asyncify_record();
    room = new Uint32Array(memory.buffer, record, 2).slice();
    run.exitCode = null;
    ++run.starts;
    note.textContent = keysText;
    for (;;) {
        try {
            exports.corvane_run();
        } catch (end) {
            if (!(end instanceof ProgramEnd)) throw end;
            run.exitCode = end.code;
            run.waiting = false;
            note.textContent = readAgainText;
            return;
        }
        exports.asyncify_stop_unwind();
        await suspended;
        exports.asyncify_start_rewind(record);
        rewinding = true;
    }
}

// A key for the module; after the end, any key or click starts the document again.
function Press(key) {
    if (run.exitCode !== null) {
        keys = [];
        Start();
        return;
    }
    keys.push(key);
    if (keyArrived) {
        const resolve = keyArrived;
        keyArrived = null;
        resolve();
    }
}

// The browser's keys stay the browser's on the exit screen too.
window.addEventListener("keydown", (event) => {
    const key = BiosKeyOf(event);
    if (key < 0) return;
    event.preventDefault();
    Press(key);
});

// The cell under a point of the page, as {column, row} from 1.
function CellAt(event) {
    const box = screen.getBoundingClientRect();
    return {column: Math.floor((event.clientX - box.left) / box.width * Columns) + 1,
            row: Math.floor((event.clientY - box.top) / box.height * Rows) + 1};
}

// The key a click on a cell stands for: a key of the key-help row, or the
// digit of a menu entry, that is the first digit 1 to 9 standing as a word
// of its own (not in "Alt-1" or "12") in the group of cells clicked (words
// with single spaces between them); -1 for none.
function KeyAt(column, row) {
    const bytes = RowText(row, (byte) => String.fromCharCode(byte));
    if (row === Rows) {
        for (const [label, offset, length, key] of KeyHelpLabels) {
            const at = bytes.indexOf(label);
            if (at >= 0 && column - 1 >= at + offset && column - 1 < at + offset + length) return key;
        }
        return -1;
    }
    const inGroup = (c) => c >= 1 && c <= Columns && !(bytes[c - 1] === " " && (bytes[c - 2] === " " || bytes[c] === " "));
    const wordy = (character) => character !== undefined && /[0-9A-Za-z-]/.test(character);
    let first = column;
    while (inGroup(first - 1)) --first;
    for (let c = first; inGroup(c); ++c)
        if (bytes[c - 1] >= "1" && bytes[c - 1] <= "9" && !wordy(bytes[c - 2]) && !/[0-9]/.test(bytes[c] ?? ""))
            return bytes.charCodeAt(c - 1);
    return -1;
}

rows.addEventListener("click", (event) => {
    if (run.exitCode !== null) return Press(0);
    // A click that ends a selection of text is the reader's, not the viewer's.
    if (String(window.getSelection())) return;
    const {column, row} = CellAt(event);
    const key = row > 1 ? KeyAt(column, row) : -1;
    if (key >= 0) Press(key);
});

// The wheel and a swipe scroll by lines, as the arrow keys do.
let wheelPixels = 0;
function Scroll(lines) {
    for (; lines >= 1; --lines) Press(Extended | Scan.ArrowDown);
    for (; lines <= -1; ++lines) Press(Extended | Scan.ArrowUp);
}
rows.addEventListener("wheel", (event) => {
    event.preventDefault();
    wheelPixels += event.deltaMode === 0 ? event.deltaY : event.deltaY * WheelPixelsPerLine;
    const lines = Math.trunc(wheelPixels / WheelPixelsPerLine);
    wheelPixels -= lines * WheelPixelsPerLine;
    if (run.exitCode === null) Scroll(lines);
}, {passive: false});
let touchY = null;
rows.addEventListener("touchstart", (event) => { touchY = event.touches[0].clientY; }, {passive: true});
rows.addEventListener("touchmove", (event) => {
    if (touchY === null) return;
    event.preventDefault();
    const lineHeight = screen.getBoundingClientRect().height / Rows;
    const lines = Math.trunc((touchY - event.touches[0].clientY) / lineHeight);
    touchY -= lines * lineHeight;
    if (run.exitCode === null) Scroll(lines);
}, {passive: false});

let compiled = null;
document.title = pageName.replace(/\.html?$/i, "") || document.title;
note.textContent = keysText;
Start();
// The text rows are fitted once the first screen is on its way: fitting
// them lays the page out.
requestAnimationFrame(FitRows);
