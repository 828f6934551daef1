% =====================================================================
% gram_sv02.pl - variante do sintagma verbal: valência (Quorvella)
%
% O que muda em relação à gramática base (gram_prim.pl): cada verbo
% pleno tem os seus quadros de complementos (a valência): intransitivo
% ("dormir"), com objeto direto ("comer o bolo"), com objeto
% preposicionado ("gostar de café"), com objeto direto e indireto ("dar
% o livro à menina"), com dois SPs ("falar com a professora sobre a
% prova"). Uma tabela traz os verbos comuns; um verbo que ela não traz
% é intransitivo ou tem objeto direto, como na base.
%
% Por quê: a base aceita qualquer verbo com ou sem objeto e trata todos
% os SPs como adjuntos. Com a valência, um verbo que pede complemento
% não fica sem ele ("a menina gosta" deixa de ter análise), o SP que o
% verbo rege é dele e não do SN de antes ("tirou o livro da mochila":
% da mochila é de onde se tira, não uma parte do livro), e o objeto
% indireto pode vir antes do direto ("deu à menina o livro").
%
% Frases que mudam de análise:
%   "o menino deu à menina o livro"
%       base:     nenhuma análise
%       variante: sv,[v,[deu] sp,[p,[a] sn,[det,[a] n,[menina]]] sn,[det,[o] n,[livro]]]
%   "ela tirou o livro da mochila"
%       base:     sv,[v,[tirou] sn,[det,[o] n,[livro] sp,[p,[de] sn,[det,[a] n,[mochila]]]]]
%       variante: sv,[v,[tirou] sn,[det,[o] n,[livro]] sp,[p,[de] sn,[det,[a] n,[mochila]]]]
%   "a menina gosta"
%       base:     sv,[v,[gosta]]
%       variante: nenhuma análise (gostar pede um SP com "de")
%
% Este arquivo é montado, na compilação, a partir das partes em
% grammars/src do repositório: as da base, com sv.pl trocada por
% sv_valencia.pl e, no fim, a leitura dos complementos pela valência dos
% verbos (complementos.pl).
% =====================================================================
