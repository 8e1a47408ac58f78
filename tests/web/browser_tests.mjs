// SPDX-License-Identifier: MIT
// The web pages cvmake writes, in a real browser (Debian's chromium over
// CDP, firefox-esr over WebDriver BiDi, through puppeteer-core), one start
// of the browser for every case. Each case's screens (the module's video
// memory, the cursor and the blink switch at each wait for a key) must equal
// those of the Linux viewer on the same DocumentBlock with the same keys,
// cell for cell (web_linux_screens). Beside them: the page's block equals the
// Linux viewer's, the title, no request leaves the page, "Send to file"
// downloads the Linux viewer's bytes, the print job holds the screen's
// lines, clicks and the wheel act as their keys, the exit screen starts the
// document again. Screenshots are kept for a person to look at.
//
//   node browser_tests.mjs chromium|firefox CVMAKE LINUX_SCREENS SOURCE_DIR WORK_DIR SCREENSHOT_DIR
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import puppeteer from "puppeteer-core";

const [browserName, cvmake, linuxScreens, sourceDir, workDir, shotDir] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);

// The documents: converted by cvmake for Linux and for the web.
fs.rmSync(workDir, {recursive: true, force: true});
for (const dir of [workDir, shotDir, path.join(workDir, "downloads")]) fs.mkdirSync(dir, {recursive: true});
fs.copyFileSync(path.join(sourceDir, "examples/manual.txt"), path.join(workDir, "manual.txt"));
fs.copyFileSync(path.join(sourceDir, "tests/web/glyphs.txt"), path.join(workDir, "glyphs.txt"));
for (const target of ["linux", "web"])
    execFileSync(cvmake, ["--no-compress", "--no-test-run", "--overwrite", "--indent=0", "*.txt"],
                 {cwd: workDir, env: {...process.env, CORVANE_TARGET: target}, stdio: ["ignore", "ignore", "inherit"]});

const Marker = Buffer.from([5, 90, 90, 90, 90, 90]);
function PageBlock(page) {
    const text = fs.readFileSync(path.join(workDir, page + ".html"), "latin1");
    const found = /<script id="document" type="application\/octet-stream">([^<]*)<\/script>/.exec(text);
    return Buffer.from(found[1], "base64");
}
// The block of the Linux viewer of a document, as long as the page's.
function LinuxBlock(page, length) {
    const viewer = fs.readFileSync(path.join(workDir, page + ".EXE"));
    const start = viewer.indexOf(Marker) - 3;
    return viewer.subarray(start, start + length);
}
// A page of its own whose block's stored length lies past its buffer.
function WriteDamagedPage() {
    const block = Buffer.from(PageBlock("MANUAL"));
    block[1] = 0xff;
    block[2] = 0xff;
    const text = fs.readFileSync(path.join(workDir, "MANUAL.html"), "latin1");
    fs.writeFileSync(path.join(workDir, "DAMAGED.html"),
                     text.replace(PageBlock("MANUAL").toString("base64"), block.toString("base64")), "latin1");
    fs.writeFileSync(path.join(workDir, "DAMAGED.block"), block);
}
for (const page of ["MANUAL", "GLYPHS"]) {
    const block = PageBlock(page);
    fs.writeFileSync(path.join(workDir, page + ".block"), block);
    if (!block.equals(LinuxBlock(page, block.length))) Fail(`${page}: the page's DocumentBlock is not the Linux viewer's`);
}
WriteDamagedPage();

// A step: "snap", "shot:NAME" (a snap and a screenshot), a key by its
// puppeteer name, Shift, Control or Alt with a key ("Alt+Digit3",
// "Shift+F5", "Control+KeyL"), "type:TEXT", "click:COLUMN,ROW=KEY" (a
// click on a cell, which must act as KEY), "wheel:PIXELS=LINES" or
// "swipe:PIXELS=LINES" (LINES arrow keys, down when positive). The BIOS words are what the Linux viewer gets.
const Scans = {F1: 59, Home: 71, ArrowUp: 72, PageUp: 73, End: 79, ArrowDown: 80, PageDown: 81};
function BiosWords(step) {
    if (step.startsWith("type:")) return [...step.slice(5)].map((c) => c.charCodeAt(0));
    if (step.startsWith("click:")) return BiosWords(step.split("=")[1]);
    if (step.startsWith("wheel:") || step.startsWith("swipe:")) {
        const lines = Number(step.split("=")[1]);
        return Array(Math.abs(lines)).fill((lines > 0 ? Scans.ArrowDown : Scans.ArrowUp) << 8);
    }
    const alt = /^Alt\+Digit([0-9])$/.exec(step);
    if (alt) return [(alt[1] === "0" ? 129 : 119 + Number(alt[1])) << 8];
    // Shift, Ctrl and Alt with F1 to F10 have scan codes from 84, 94 and 104 on.
    const functionKey = /^(Shift|Control|Alt)\+F([0-9]+)$/.exec(step);
    if (functionKey) return [({Shift: 83, Control: 93, Alt: 103}[functionKey[1]] + Number(functionKey[2])) << 8];
    if (step === "Control+KeyL") return [12];
    if (Scans[step]) return [Scans[step] << 8];
    return [{Enter: 13, Escape: 27, Backspace: 8}[step] ?? step.charCodeAt(0)];
}

const Cases = [
    {name: "pages", page: "MANUAL", steps: ["shot:first-page", "PageDown", "snap", "PageDown", "ArrowDown", "snap",
                                            "End", "snap", "Home", "ArrowUp", "snap", "q"]},
    {name: "menus", page: "MANUAL", steps: ["3", "shot:menu-3", "Alt+Digit0", "snap", "Alt+Digit7", "snap", "Alt+Digit0",
                                            "9", "snap", "Alt+Digit9", "ArrowDown", "snap"]},
    {name: "modified-keys", page: "MANUAL", steps: ["Shift+F5", "snap", "Alt+F9", "Alt+F9", "snap", "Alt+F1", "snap",
                                                    "Alt+F10", "snap", "Control+F10", "snap", "Shift+F3", "snap",
                                                    "Alt+F2", "snap", "Alt+F8", "snap", "Shift+F6", "snap", "Shift+F7",
                                                    "snap", "Alt+Digit1", "snap", "Control+KeyL", "snap"]},
    {name: "find", page: "MANUAL", steps: ["F", "snap", "type:colour", "Enter", "shot:found", "R", "snap", "n", "snap",
                                           "/", "type:zzqq", "Enter", "snap"]},
    {name: "help", page: "MANUAL", steps: ["F1", "shot:help", "Escape", "snap", "F1", "ArrowDown", "snap"]},
    {name: "colours", page: "MANUAL", query: "15", steps: ["shot:colour-15", "F1", "snap"]},
    {name: "colours-7", page: "MANUAL", query: "7", steps: ["snap", "End", "snap"]},
    {name: "bad-colour", page: "MANUAL", query: "19", steps: []},
    {name: "glyphs", page: "GLYPHS", steps: ["shot:glyphs", "PageDown", "snap"]},
    {name: "damaged", page: "DAMAGED", steps: ["snap", "End", "snap"]},
    {name: "clicks", page: "MANUAL", steps: ["click:13,12=2", "snap", "click:55,25=PageDown", "snap",
                                             "click:58,25=Home", "snap", "wheel:99=3", "snap", "wheel:-66=-2", "snap",
                                             "swipe:80=3", "snap", "swipe:-55=-2", "snap",
                                             "click:37,25=F1", "snap", "Escape", "click:19,25=F", "snap", "Escape"]},
    {name: "send-to-file", page: "MANUAL", steps: ["P", "snap", "F", "snap", "W", "snap", "N", "shot:send-to-file",
                                                   "Enter", "snap"]},
];

async function Launch() {
    const downloads = path.resolve(workDir, "downloads");
    if (browserName === "chromium")
        return puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true, args: ["--no-sandbox"]});
    return puppeteer.launch({browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
        extraPrefsFirefox: {"browser.download.dir": downloads, "browser.download.folderList": 2,
                            "browser.download.useDownloadDir": true,
                            "browser.download.always_ask_before_handling_new_types": false,
                            "browser.helperApps.neverAsk.saveToDisk": "application/octet-stream",
                            "print.always_print_silent": true, "print_printer": "Mozilla Save to PDF",
                            "print.printer_Mozilla_Save_to_PDF.print_to_file": true,
                            "print.printer_Mozilla_Save_to_PDF.print_to_filename": path.resolve(workDir, "print.pdf")}});
}

const Wait = {timeout: 15000, polling: 20};
const browser = await Launch();
let outsideRequests = 0;

async function OpenPage(name, query) {
    const page = await browser.newPage();
    await page.setViewport({width: 1000, height: 660});
    if (browserName === "chromium") {
        const session = await page.createCDPSession();
        await session.send("Browser.setDownloadBehavior",
                           {behavior: "allow", downloadPath: path.resolve(workDir, "downloads")});
    }
    const address = "file://" + path.resolve(workDir, name + ".html");
    page.on("request", (request) => {
        if (!request.url().startsWith(address) && !request.url().startsWith("blob:")) ++outsideRequests;
    });
    page.on("pageerror", (error) => Fail(`${name}: ${error}`));
    await page.goto(address + (query ? "?" + query : ""));
    await page.waitForFunction(() => window.corvane && (corvane.waiting || corvane.exitCode !== null), Wait);
    return page;
}

const Snap = (page) => page.evaluate(() => ({
    column: corvane.cursor.column, row: corvane.cursor.row, shown: corvane.cursor.visible ? 1 : 0,
    blink: corvane.blinking ? 1 : 0, hex: Array.from(corvane.cells(), (b) => b.toString(16).padStart(2, "0")).join("")}));

async function CellPoint(page, column, row) {
    const box = await page.evaluate(() => {
        const b = document.getElementById("screen").getBoundingClientRect();
        return {left: b.left, top: b.top, width: b.width, height: b.height};
    });
    return {x: box.left + (column - 0.5) * box.width / 80, y: box.top + (row - 0.5) * box.height / 25};
}

async function Perform(page, step) {
    if (step.startsWith("type:")) {
        for (const c of step.slice(5)) await page.keyboard.press(c);
    } else if (step.startsWith("click:")) {
        const [column, row] = step.slice(6).split("=")[0].split(",").map(Number);
        const point = await CellPoint(page, column, row);
        await page.mouse.click(point.x, point.y);
    } else if (step.startsWith("wheel:")) {
        const point = await CellPoint(page, 40, 12);
        await page.mouse.move(point.x, point.y);
        await page.mouse.wheel({deltaY: Number(step.slice(6).split("=")[0])});
    } else if (step.startsWith("swipe:")) {
        // A finger moved up by PIXELS scrolls down, as a page scrolls under it.
        const point = await CellPoint(page, 40, 12), pixels = Number(step.slice(6).split("=")[0]);
        await page.touchscreen.touchStart(point.x, point.y);
        await page.touchscreen.touchMove(point.x, point.y - pixels);
        await page.touchscreen.touchEnd();
    } else if (/^(Shift|Control|Alt)\+/.test(step)) {
        const [modifier, key] = step.split("+");
        await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        await page.keyboard.up(modifier);
    } else {
        await page.keyboard.press(step);
    }
}

function LinuxRun(caseName, blockName, script, argument) {
    const scriptPath = path.join(workDir, caseName + ".keys");
    fs.writeFileSync(scriptPath, script.join("\n") + "\n");
    const dir = path.join(workDir, "linux-" + caseName);
    fs.mkdirSync(dir, {recursive: true});
    const block = path.join(workDir, blockName + ".block");
    const capacity = String(fs.statSync(block).size - 12);
    const lines = execFileSync(linuxScreens, [block, capacity, scriptPath, dir, ...(argument ? [argument] : [])])
        .toString().trim().split("\n");
    const screens = [];
    let exit = null;
    for (const line of lines) {
        const parts = line.split(" ");
        if (parts[0] === "exit") exit = Number(parts[1]);
        else screens.push({column: +parts[0], row: +parts[1], shown: +parts[2], blink: +parts[3], hex: parts[4]});
    }
    return {screens, exit, dir};
}

function Compare(name, web, linux) {
    if (web.length !== linux.length) Fail(`${name}: ${web.length} screens in the page, ${linux.length} in Linux`);
    for (let i = 0; i < Math.min(web.length, linux.length); ++i) {
        const a = Buffer.from(web[i].hex, "hex"), b = Buffer.from(linux[i].hex, "hex");
        const offset = a.findIndex((byte, at) => byte !== b[at]);
        if (offset >= 0) {
            const cell = offset >> 1;
            Fail(`${name}, screen ${i + 1}: row ${Math.floor(cell / 80) + 1} column ${cell % 80 + 1} ` +
                 `${offset & 1 ? "attribute" : "character"} ${a[offset].toString(16)} in the page, ` +
                 `${b[offset].toString(16)} in Linux`);
        }
        for (const field of ["column", "row", "shown", "blink"])
            if (web[i][field] !== linux[i][field])
                Fail(`${name}, screen ${i + 1}: cursor/blink ${field} ${web[i][field]} in the page, ${linux[i][field]} in Linux`);
    }
}

const RowText = (hex, row) => {
    const bytes = Buffer.from(hex, "hex");
    return Array.from({length: 80}, (_, c) => String.fromCharCode(bytes[(row - 1) * 160 + c * 2])).join("");
};

async function RunCase(c) {
    const page = await OpenPage(c.page, c.query);
    const web = [], script = [];
    let keys = 0;
    for (const step of c.steps) {
        if (step === "snap" || step.startsWith("shot:")) {
            web.push(await Snap(page));
            script.push("snap");
            if (step.startsWith("shot:"))
                await page.screenshot({path: path.join(shotDir, `${browserName}-${step.slice(5)}.png`)});
            continue;
        }
        await Perform(page, step);
        const words = BiosWords(step);
        keys += words.length;
        for (const word of words) script.push(word.toString(16));
        await page.waitForFunction((k) => (corvane.keysTaken >= k && corvane.waiting) || corvane.exitCode !== null,
                                   Wait, keys).catch(() => Fail(`${c.name}: the page never took its key ${step}`));
    }
    // Esc until the viewer ends, as the Linux viewer gets once its keys are used up.
    for (let i = 0; i < 3 && await page.evaluate(() => corvane.exitCode === null); ++i) {
        await page.keyboard.press("Escape");
        await page.waitForFunction((k) => (corvane.keysTaken > k && corvane.waiting) || corvane.exitCode !== null,
                                   Wait, keys++);
    }
    if (await page.evaluate(() => corvane.exitCode === null)) Fail(`${c.name}: Esc did not end the viewer`);
    web.push(await Snap(page));
    const linux = LinuxRun(c.name, c.page, script, c.query);
    Compare(c.name, web, linux.screens);
    const exit = await page.evaluate(() => corvane.exitCode);
    if (exit !== linux.exit) Fail(`${c.name}: exit code ${exit} in the page, ${linux.exit} in Linux`);
    return {page, web, linux};
}

for (const c of Cases) {
    const {page, web, linux} = await RunCase(c);
    if (c.name === "pages") {
        // The browser folds the spaces of a title.
        const titleLine = "Corvane 2.6  -  the author's and reader's manual", title = await page.title();
        if (title !== titleLine.replace(/ +/g, " ")) Fail(`the page's title is "${title}", not the document's title line`);
        // The exit screen says how to read again; any key starts the document again.
        const note = await page.evaluate(() => document.getElementById("note").textContent);
        if (!/read it again/.test(note)) Fail(`the exit screen's line is "${note}"`);
        await page.screenshot({path: path.join(shotDir, `${browserName}-exit.png`)});
        await page.keyboard.press("x");
        await page.waitForFunction(() => corvane.starts === 2 && corvane.waiting, Wait)
            .catch(() => Fail("a key on the exit screen did not start the document again"));
        const rows = await page.evaluate(() => [...document.querySelectorAll("#rows div")].map((row) => row.textContent));
        if (rows.length !== 25 || rows[0].trimEnd() !== titleLine) Fail(`the page's text rows begin "${rows[0]}"`);
        // The browser's own find reaches the screen's text.
        if (!await page.evaluate(() => window.find("Main menu")))
            Fail("the browser's find does not reach the screen's text");
    }
    if (c.name === "glyphs") {
        // The screen fills the window's width or height with the cells' proportions kept.
        for (const [width, height] of [[1000, 660], [700, 900], [1600, 500]]) {
            await page.setViewport({width, height});
            const box = await page.evaluate(() => {
                const b = document.getElementById("screen").getBoundingClientRect();
                return {width: b.width, height: b.height};
            });
            if (Math.abs(box.width / box.height - 1.6) > 0.01 || (Math.abs(box.width - width) > 1 && box.height < height * 0.9))
                Fail(`in a window of ${width} x ${height} the screen is ${box.width} x ${box.height}`);
        }
    }
    if (c.name === "glyphs" && (await page.title()) !== "GLYPHS")
        Fail(`a document without a title line has the title "${await page.title()}", not its file name`);
    if (c.name === "send-to-file") {
        const downloaded = path.join(workDir, "downloads", "OUTFILE");
        for (let i = 0; i < 100 && !fs.existsSync(downloaded); ++i) await new Promise((r) => setTimeout(r, 50));
        const linuxFile = path.join(linux.dir, "OUTFILE");
        if (!fs.existsSync(downloaded)) Fail("Send to file downloaded no OUTFILE");
        else if (!fs.readFileSync(downloaded).equals(fs.readFileSync(linuxFile)))
            Fail("the download OUTFILE differs from the Linux viewer's OUTFILE");
    }
    await page.close();
}

// The printer: P, P, S prints the screen's lines, P, P, W the whole
// document's, with no questions after the range.
{
    const page = await OpenPage("MANUAL", "");
    const shown = await Snap(page);
    let keys = 0;
    for (const key of ["P", "P", "S", "P", "P", "W"]) {
        await page.keyboard.press(key);
        await page.waitForFunction((k) => corvane.keysTaken >= k && corvane.waiting, Wait, ++keys)
            .catch(() => Fail(`printing: the page never took ${key}`));
    }
    const jobs = await page.evaluate(() => corvane.printJobs);
    const screenLines = Array.from({length: 23}, (_, i) => RowText(shown.hex, i + 2).trimEnd());
    const lines = (job) => job.split("\n").map((line) => line.trimEnd());
    // The document's lines: its CRs but the title line's.
    const block = PageBlock("MANUAL"), length = block[1] | block[2] << 8;
    const documentLines = block.subarray(9, 9 + length - 1).filter((byte) => byte === 13).length - 1;
    if (jobs.length !== 2) Fail(`printing made ${jobs.length} print jobs, not 2`);
    else if (lines(jobs[0]).join("\n") !== screenLines.join("\n") + "\n")
        Fail(`the screen's print job is not the screen's lines:\n${jobs[0]}`);
    else if (lines(jobs[1]).slice(0, 23).join("\n") !== screenLines.join("\n") ||
             lines(jobs[1]).length - 1 !== documentLines)
        Fail(`the whole document's print job has ${lines(jobs[1]).length - 1} lines, not ${documentLines}`);
    await page.close();
}
// The viewer's keys are taken from the browser (preventDefault); the
// browser keeps the rest, such as Ctrl-C to copy and Ctrl-F to find.
{
    const page = await OpenPage("MANUAL", "");
    const prevented = await page.evaluate(() => Object.fromEntries([
        ["F1", {key: "F1", code: "F1"}], ["Alt-2", {key: "2", code: "Digit2", altKey: true}],
        ["Shift-F5", {key: "F5", code: "F5", shiftKey: true}], ["Ctrl-L", {key: "l", code: "KeyL", ctrlKey: true}],
        ["PgDn", {key: "PageDown", code: "PageDown"}], ["q", {key: "q", code: "KeyQ"}],
        ["Ctrl-C", {key: "c", code: "KeyC", ctrlKey: true}], ["Ctrl-F", {key: "f", code: "KeyF", ctrlKey: true}],
        ["Alt-F", {key: "f", code: "KeyF", altKey: true}], ["Shift", {key: "Shift", code: "ShiftLeft", shiftKey: true}],
    ].map(([name, init]) => {
        const event = new KeyboardEvent("keydown", {...init, cancelable: true, bubbles: true});
        window.dispatchEvent(event);
        return [name, event.defaultPrevented];
    })));
    for (const [name, taken] of Object.entries(prevented))
        if (taken !== ["F1", "Alt-2", "Shift-F5", "Ctrl-L", "PgDn", "q"].includes(name))
            Fail(`${name} is ${taken ? "taken from" : "left to"} the browser`);
    await page.close();
}
if (outsideRequests !== 0) Fail(`${outsideRequests} requests left the pages`);
await browser.close();

for (const failure of failures) console.log(`${browserName}: ${failure}`);
console.log(`${browserName}: ${Cases.length} cases, ${failures.length} failures`);
process.exit(failures.length === 0 ? 0 : 1);
